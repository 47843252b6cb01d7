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
refuse characters/master.csv "master.csv:2: rating 'strongest'" \
    sed -i '2s/,[0-9]*$/,strongest/'
refuse scene/table.layout \
    "table.layout:$(line_of scene/table.layout fieldOfView=32): fieldOfView=0: out of range" \
    sed -i 's/fieldOfView=32/fieldOfView=0/'
refuse scene/interface.layout \
    "interface.layout:$(line_of scene/interface.layout '^  DialogScore$'): 'DialogScore' carries no DialogScoreAI" \
    sed -i '/^    +DialogScoreAI$/d'
refuse scene/interface.layout "'Panel' has no 'LabelPointsBlack' carrying Label" \
    sed -i '/^        LabelPointsBlack /d'

# Damage that used to start without a word, and broke a save or a match later.
refuse scene/interface.layout \
    "table.layout:$(line_of scene/table.layout '^  +GameAI'): GameAI of 'GameController' looks up an object carrying GameStateManagerAI" \
    sed -i '/^    +GameStateManagerAI$/d'
refuse scene/table.layout \
    "table.layout:$(line_of scene/table.layout '^GameController'): 'GameController' carries GameAI but is tagged 'Untagged'" \
    sed -i 's/^GameController tag=Game$/GameController/'
refuse scene/table.layout \
    "table.layout:$(line_of scene/table.layout '^  Result2 '): 'Result2' carries ResultAI but is tagged 'Deck'" \
    sed -i 's/^  Result2 tag=Result$/  Result2 tag=Deck/'
refuse scene/table.layout \
    "table.layout:$(line_of scene/table.layout '^GameController'): object name 'Game;Controller' holds ';'" \
    sed -i 's/^GameController tag=Game$/Game;Controller tag=Game/'
bridges=$(line_of scene/table.layout '^Bridges$')
refuse scene/table.layout "table.layout:$((bridges + 2)): a second object 'Bridges'" \
    sed -i "${bridges}{h;n;G}"
refuse board/islands.csv "islands.csv:$pelu: column 'name' holds 'PE|U', with '|'" \
    sed -i 's/^PELU,/PE|U,/'
refuse cards/cards.csv \
    "cards.csv:$(line_of cards/cards.csv '^01PELU,'): column 'unique_name' holds 'Card:01', with ':'" \
    sed -i 's/^01PELU,PELU,Card01/01PELU,PELU,Card:01/'
refuse characters/characters.csv \
    "characters.csv:$(line_of characters/characters.csv '^01PELU,'): column 'avatar' holds 'PE\$LU', with '\$'" \
    sed -i 's/^01PELU,CharPip,PELU,/01PELU,CharPip,PE$LU,/'
duda=$(line_of characters/characters.csv '^02DUDA,')
refuse characters/characters.csv "characters.csv:$duda: column 'object_name' holds '02DU;A', with ';'" \
    sed -i 's/^02DUDA,/02DU;A,/'
characters=$(wc -l <"$content/characters/characters.csv")
refuse characters/characters.csv \
    "characters.csv:$((characters + 1)): a character more than the campaign's 12 places" \
    sed -i '$p'
refuse characters/characters.csv "characters.csv:$((characters - 1)): 11 characters, where the campaign has 12" \
    sed -i '$d'
refuse characters/characters.csv \
    "characters.csv:$duda: character 03DUDA does not begin with its place in the campaign, 02" \
    sed -i 's/^02DUDA,/03DUDA,/'
ready=$(line_of localization.csv '^Ready,')
refuse localization.csv "localization.csv:$ready: text after the closing quote" \
    sed -i "${ready}s/^Ready,Ready/Ready,\"Ready/"
refuse localization.csv "localization.csv:$ready: a quote inside a field that does not begin with one" \
    sed -i "${ready}s/^Ready,Ready/Ready,Rea\"dy/"

# An island named with an accented letter is four letters all the same.
rm -rf "$root/$datadir/content"
cp -r "$content" "$root/$datadir/content"
(cd "$root/$datadir/content" &&
    sed -i 's/PELU/P\xc3\x89LU/g' board/islands.csv board/bridges.csv cards/cards.csv &&
    sed -i 's/^01PELU,/01P\xc3\x89LU,/' characters/characters.csv characters/graded.csv)
if ! XDG_DATA_HOME=$root/data timeout 30 "$root/bin/pelumo" --quit-at 0.5 >/dev/null 2>"$root/err"; then
    echo "FAIL: a board with the island P\xc3\x89LU did not start: $(cat "$root/err")"
    failures=$((failures + 1))
fi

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
