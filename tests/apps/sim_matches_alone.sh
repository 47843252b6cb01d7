#!/usr/bin/env bash
# Plays a few seeded matches one after another in one simulator run and each alone in a run of
# its own, and checks that every match ends the same: nothing of one match may reach the next.
#   sim_matches_alone.sh PELUMO-SIM
set -u
sim=$1
failures=0

# The per-match lines from "(seed ...)" on: the match's number in the run differs.
results() {
    "$sim" "$@" | grep '^match ' | sed 's/^match [0-9]* //'
}

for who in "" "--black computer:4" "--black computer:11" "--white computer:7 --black computer:2"; do
    # shellcheck disable=SC2086
    together=$(results --matches 4 --seed 700 $who)
    alone=""
    for seed in 700 701 702 703; do
        # shellcheck disable=SC2086
        alone+=$(results --matches 1 --seed $seed $who)$'\n'
    done
    if [[ "$together" != "${alone%$'\n'}" ]]; then
        echo "FAIL: matches played in one run ${who:-(random black)} differ from matches alone"
        diff <(echo "$together") <(echo "${alone%$'\n'}")
        failures=$((failures + 1))
    fi
    if [[ $(echo "$together" | wc -l) -ne 4 ]]; then
        echo "FAIL: expected 4 match lines ${who:-(random black)}, got: $together"
        failures=$((failures + 1))
    fi
done
echo "$((4 - failures)) passed, $failures failed"
[[ $failures -eq 0 ]]
