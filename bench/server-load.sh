#!/usr/bin/env bash
# Runs the server's load tool on both storages: an SQLite file, and a throwaway PostgreSQL
# cluster with PostgreSQL's own durability settings. Arguments go to the load tool.
#   bench/server-load.sh [BUILD_DIR] [--matches N] [--turns N]
set -euo pipefail
cd "$(dirname "$0")/.."
build=build
if [[ $# -gt 0 && "$1" != --* ]]; then
    build=$1
    shift
fi
tool="$build/bench/server_load"
[[ -x "$tool" ]] || { echo "server-load: build $tool first (cmake --build $build --target server_load)" >&2; exit 1; }
state=$(mktemp -d)
trap 'scripts/throwaway-postgres stop "$state" >/dev/null 2>&1 || true; rm -rf "$state"' EXIT
"$tool" "$@"
PELUMO_PG_DURABLE=1 scripts/throwaway-postgres start "$state" >/dev/null
url=$(cat "$state/url")
psql -q "$url" -c "CREATE DATABASE pelumo_load" >/dev/null
"$tool" --database "${url/\/postgres\?//pelumo_load?}" "$@"
