#!/usr/bin/env bash
# Checks what the simulator prints besides its matches: its help names every command, and the
# game's information lines (a won match's leaderboard score) come only with --verbose.
#   sim_output.sh PELUMO-SIM
set -u
sim=$1
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

help=$("$sim" --help)
for command in "pelumo-sim rate FILE" "pelumo-sim ladder" "--verbose" "--quiet"; do
    [[ "$help" == *"$command"* ]] || fail "--help does not name '$command'"
done

# White, the random player, wins some of these matches against the weakest computer.
plain=$("$sim" --matches 30 --seed 1 --black computer:0 2>&1 >/dev/null)
verbose=$("$sim" --matches 30 --seed 1 --black computer:0 --verbose 2>&1 >/dev/null)
[[ "$plain" != *"[Info]"* ]] || fail "information lines without --verbose: $plain"
[[ "$verbose" == *"[Info] GameHubAI: IncreaseScore"* ]] ||
    fail "--verbose printed no leaderboard line of a won match: $verbose"

echo "$((6 - failures)) passed, $failures failed"
[[ $failures -eq 0 ]]
