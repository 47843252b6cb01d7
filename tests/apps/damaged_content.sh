#!/usr/bin/env bash
# The game started on damaged content stops with status 1 and one message that names the file,
# the line and the fault, before any match is played.
#   damaged_content.sh PELUMO CONTENT-DIR DATADIR
# The game is copied beside a copy of the content, where it looks for its data once installed.
set -u
game=$1
content=$2
datadir=$3
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# These runs check how the game starts and stops; what it leaks is for the unit tests to find
# under the sanitizers, so a leak report does not change the exit status here.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/bin" "$root/$datadir" "$root/data"
# The made sounds are kept in a cache of this run's own, never the player's.
export XDG_CACHE_HOME=$root/cache
cp "$game" "$root/bin/pelumo"
failures=0

# refuse FILE EXPECTED-TEXT DAMAGE-COMMAND...: damages a fresh copy of FILE with the command,
# starts the game, and expects status 1 and the text on stderr.
refuse() {
    local file=$1 expected=$2
    shift 2
    rm -rf "$root/$datadir/content"
    cp -r "$content" "$root/$datadir/content"
    (cd "$root/$datadir/content" && "$@" "$file")
    local err status
    err=$(XDG_DATA_HOME=$root/data timeout 30 "$root/bin/pelumo" --quit-at 3 2>&1 >/dev/null)
    status=$?
    if [[ $status -ne 1 ]]; then
        echo "FAIL: $file damaged by '$*': status $status, not 1"
        failures=$((failures + 1))
    elif [[ "$err" != *"$expected"* ]]; then
        echo "FAIL: $file damaged by '$*': stderr does not say '$expected': $err"
        failures=$((failures + 1))
    fi
}

# line_of FILE PATTERN: the number of the first line of the shipped FILE that matches.
line_of() {
    grep -n -m 1 -e "$2" "$content/$1" | cut -d: -f1
}
bridges=$(($(wc -l <"$content/board/bridges.csv") + 1))
pelu=$(line_of board/islands.csv '^PELU,')

refuse board/bridges.csv "bridges.csv:$bridges: the bridge PELU-ZZZZ names ZZZZ" sed -i '$a PELU,ZZZZ'
refuse board/bridges.csv "bridges.csv:$bridges: the bridge joins PELU to itself" sed -i '$a PELU,PELU'
refuse cards/cards.csv "cards.csv:$(line_of cards/cards.csv '^01PELU,'): card 01PELU names ZZZZ" \
    sed -i 's/^01PELU,PELU,/01PELU,ZZZZ,/'
refuse cards/cards.csv "islands.csv:$pelu: island PELU has 1 cards" sed -i '/^01PELU,/d'
refuse characters/graded.csv \
    "graded.csv:$(line_of characters/graded.csv '^03JOJO,'): '04KIMO' is not the character at this place ('03JOJO')" \
    sed -i '/^03JOJO,/d'
refuse scene/table.layout \
    "table.layout:$(line_of scene/table.layout fieldOfView=32): fieldOfView=0: out of range" \
    sed -i 's/fieldOfView=32/fieldOfView=0/'
refuse scene/interface.layout \
    "interface.layout:$(line_of scene/interface.layout '^  DialogScore$'): 'DialogScore' carries no DialogScoreAI" \
    sed -i '/^    +DialogScoreAI$/d'
refuse scene/interface.layout "'Panel' has no 'LabelPointsBlack' carrying Label" \
    sed -i '/^        LabelPointsBlack /d'

# The copy itself, undamaged, starts.
rm -rf "$root/$datadir/content"
cp -r "$content" "$root/$datadir/content"
if ! XDG_DATA_HOME=$root/data timeout 30 "$root/bin/pelumo" --quit-at 0.5 >/dev/null 2>&1; then
    echo "FAIL: the undamaged copy did not start"
    failures=$((failures + 1))
fi
if [[ $failures -ne 0 ]]; then
    echo "$failures damaged content files were not refused as they should be"
    exit 1
fi
echo "every damaged content file was refused with status 1 and its file, line and fault"
