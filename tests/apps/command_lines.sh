#!/usr/bin/env bash
# Runs both programs with command lines that must be refused and checks that each one stops
# with status 2, names the bad argument in quotes on stderr and shows the usage there.
#   command_lines.sh PELUMO-SIM [PELUMO]
set -u
sim=$1
game=${2:-}
failures=0

# refuse PROGRAM WORD-THAT-THE-MESSAGE-NAMES ARGUMENTS...
refuse() {
    local program=$1 named=$2
    shift 2
    local err status
    err=$("$program" "$@" 2>&1 >/dev/null)
    status=$?
    local what="$(basename "$program") $*"
    if [[ $status -ne 2 ]]; then
        echo "FAIL: '$what' exited with $status, not 2"
        failures=$((failures + 1))
    elif [[ "$err" != *"'$named'"* ]]; then
        echo "FAIL: '$what' did not name '$named' (in quotes) on stderr: $err"
        failures=$((failures + 1))
    elif [[ "$err" != *"usage:"* ]]; then
        echo "FAIL: '$what' did not show the usage on stderr: $err"
        failures=$((failures + 1))
    fi
}

# accept PROGRAM ARGUMENTS...: the command line is understood (status 0).
accept() {
    local program=$1
    shift
    if ! "$program" "$@" >/dev/null 2>&1; then
        echo "FAIL: '$(basename "$program") $*' was refused"
        failures=$((failures + 1))
    fi
}

refuse "$sim" "-1" --seed -1
refuse "$sim" "1e5" --seed 1e5
refuse "$sim" "18446744073709551616" --seed 18446744073709551616
refuse "$sim" "5x" --matches 5x
refuse "$sim" "0" --matches 0
refuse "$sim" "--matches" --matches
refuse "$sim" "computer:5abc" --black computer:5abc
refuse "$sim" "computer:12" --black computer:12
refuse "$sim" "human" --black human
refuse "$sim" "--frobnicate" --frobnicate
# A folder or an empty file is no saved state to start from.
files=$(mktemp -d)
trap 'rm -rf "$files"' EXIT
: >"$files/empty.txt"
printf ' \n' >"$files/blank.txt"
refuse "$sim" "$files" --load "$files"
refuse "$sim" "$files/empty.txt" --load "$files/empty.txt"
refuse "$sim" "$files/blank.txt" --load "$files/blank.txt"
refuse "$sim" "$files/none.txt" --load "$files/none.txt"
accept "$sim" --quiet --matches 1 --seed 18446744073709551615
accept "$sim" --quiet --seed 7 --black computer:11
accept "$sim" --help
refuse "$sim" "0-12" ladder --entrants 0-12
refuse "$sim" "7-3" ladder --entrants 7-3
refuse "$sim" "11" ladder --entrants 11
refuse "$sim" "1" ladder --matches 1
refuse "$sim" "--black" ladder --black computer:3
accept "$sim" ladder --entrants 10-11,random --matches 2 --jobs 2
refuse "$sim" "computer:wizard" --black computer:wizard
refuse "$sim" "0" --master-playouts 0
accept "$sim" --quiet --black computer:master --white computer:11 --master-playouts 5 --rules-only
accept "$sim" ladder --entrants 11,master --matches 2 --master-playouts 5 --jobs 2

if [[ -n "$game" ]]; then
    refuse "$game" "-1" --seed -1
    refuse "$game" "1e5" --seed 1e5
    refuse "$game" "18446744073709551616" --seed 18446744073709551616
    refuse "$game" "inf" --quit-at inf
    refuse "$game" "--screenshot-when" --screenshot-when round-score
    refuse "$game" "--frobnicate" --frobnicate
    refuse "$game" "Klingon" --lang Klingon
    accept "$game" --help
    # The languages go by their own names, with their accents or without them.
    for name in Português Portugues Portuguese Français Francais Español Espanol Nederlands; do
        accept "$game" --lang "$name" --help
    done
fi

if [[ $failures -ne 0 ]]; then
    echo "$failures command lines were not handled as they should be"
    exit 1
fi
echo "every command line was read or refused as it should be"
