#!/usr/bin/env bash
# A second copy of the game on the same settings says that the game is already running and
# stops with status 1, leaving the first copy's settings alone; copies with their own settings
# folders run side by side, and once the first copy has gone the next one starts.
#   second_copy.sh PELUMO
set -u
game=$1
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# These runs check how the game starts and stops; what it leaks is for the unit tests to find
# under the sanitizers, so a leak report does not change the exit status here.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
shared=$(mktemp -d)
other=$(mktemp -d)
first=
cleanup() {
    [[ -n "$first" ]] && kill "$first" 2>/dev/null
    rm -rf "$shared" "$other"
}
trap cleanup EXIT
# The made sounds are kept in a cache of this run's own, never the player's.
export XDG_CACHE_HOME=$shared/cache
fail() {
    echo "FAIL: $*"
    exit 1
}

XDG_DATA_HOME=$shared "$game" --quit-at 60 >/dev/null 2>&1 &
first=$!
lock=$shared/pelumo/pelumo/pelumo.lock
for ((i = 0; i < 100; ++i)); do
    [[ -s "$lock" ]] && break
    sleep 0.1
done
[[ "$(cat "$lock" 2>/dev/null)" == "$first" ]] || fail "the first copy did not take the lock"

err=$(XDG_DATA_HOME=$shared timeout 20 "$game" --quit-at 1 2>&1 >/dev/null)
status=$?
[[ $status -eq 1 ]] || fail "the second copy exited with $status, not 1"
[[ "$err" == *"already running (process $first)"* ]] || fail "the second copy said: $err"
kill -0 "$first" 2>/dev/null || fail "the first copy did not keep running"

XDG_DATA_HOME=$other timeout 20 "$game" --quit-at 0.5 >/dev/null 2>&1 ||
    fail "a copy with its own settings folder did not run beside the first"

kill "$first"
wait "$first" 2>/dev/null
first=
XDG_DATA_HOME=$shared timeout 20 "$game" --quit-at 0.5 >/dev/null 2>&1 ||
    fail "the next copy did not start once the first had gone"
echo "one copy at a time on one settings folder, side by side on separate ones"
