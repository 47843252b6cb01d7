#!/usr/bin/env bash
# Installs the Debian packages of the named groups that are missing, quietly: one line says what
# is installed, and apt's own output goes to a log file that is named when the install fails.
#
#   scripts/deps.sh GROUP...      e.g. scripts/deps.sh game tests
#
# Each script asks for the groups it needs; a new need joins the group that uses it (or a new
# group, one line below and one word in the script that needs it).
set -euo pipefail

declare -A groups=(
    # Building and running the game: compiler, build tools, the settings store, SDL2, the font,
    # and for online play and pelumo-server HTTP, JSON, TLS and token hashes, PostgreSQL's client.
    [game]="build-essential cmake pkg-config libsqlite3-dev
            libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev fonts-dejavu-core
            libcpp-httplib-dev nlohmann-json3-dev libssl-dev libpq-dev"
    # Building and running the test suite and the benchmarks, on top of the game's.
    [tests]="libgtest-dev libgmock-dev libbenchmark-dev"
    # PostgreSQL's server: the throwaway cluster of the server's tests and of its load tool.
    [postgresql]="postgresql"
    # The format and static checks of scripts/lint.
    [lint]="clang-format-16 clang-tidy-16"
    # A virtual display for running the window without a desktop.
    [xvfb]="xvfb xauth"
    # Measuring the window in a match (tools/measure/into-match.sh clicks its way there).
    [measure]="xvfb xauth xdotool"
    # The fuzzer: Debian's clang with its libFuzzer runtime (scripts/fuzz).
    [fuzz]="clang-16 libclang-rt-16-dev"
)

usage() {
    echo "usage: scripts/deps.sh GROUP...   (groups: ${!groups[*]})" >&2
    exit 2
}
[[ $# -gt 0 ]] || usage

packages=()
for group in "$@"; do
    [[ -n "${groups[$group]:-}" ]] || { echo "deps: no group named '$group'" >&2; usage; }
    read -r -a members <<< "$(echo ${groups[$group]})"
    packages+=("${members[@]}")
done

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        [[ " ${missing[*]} " == *" $p "* ]] || missing+=("$p")
    fi
done
if [[ ${#missing[@]} -eq 0 ]]; then
    exit 0
fi

if [[ $(id -u) -ne 0 ]]; then
    echo "Pelumo needs these Debian packages (${*}). Install them with:" >&2
    echo "  sudo apt-get install ${missing[*]}" >&2
    echo "or, on a machine without sudo, as root:" >&2
    echo "  su -c 'apt-get update && apt-get install ${missing[*]}'" >&2
    exit 1
fi

log=$(mktemp "${TMPDIR:-/tmp}/pelumo-deps.XXXXXX.log")
echo "Installing the Debian packages for ${*} (and what they depend on): ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
if ! { apt-get update && apt-get install -y --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
    tail -n 20 "$log" >&2
    echo "deps: the install failed; apt's whole output is in $log" >&2
    exit 1
fi
rm -f "$log"
