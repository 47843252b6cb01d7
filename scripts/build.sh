#!/usr/bin/env bash
# Configures and builds one build folder, printing one line for it; the compiler's messages are
# shown when there are any, and the whole output is kept in DIR/build.log.
#
#   scripts/build.sh DIR [--target NAME]... [extra cmake arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."
dir="$1"; shift
targets=()
while [[ $# -ge 2 && "$1" == "--target" ]]; do
    targets+=(--target "$2")
    shift 2
done
mkdir -p "$dir"
log="$dir/build.log"
started=$SECONDS
# The progress lines of make and CMake; what is left are the compiler's messages and failures.
progress='^\[ *[0-9]+%\] |^Consolidate compiler generated dependencies|^-- |^Scanning dependencies'
if ! cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >"$log" 2>&1; then
    cat "$log" >&2
    echo "build: configuring $dir failed (output above, also in $log)" >&2
    exit 1
fi
status=0
cmake --build "$dir" -j "$(nproc)" "${targets[@]}" >>"$log" 2>&1 || status=$?
# Warnings of a build that still passed are worth seeing as well.
grep -Ev "$progress|Built target " "$log" | grep -Ev '^(Configuring done|Generating done|Build files have been written)' || true
what=${targets[*]:-everything}
what=${what//--target /}
if [[ $status -ne 0 ]]; then
    echo "build: building $what in $dir failed (whole output: $log)" >&2
    exit $status
fi
echo "build: $what built in $dir in $((SECONDS - started)) s"
