#!/usr/bin/env bash
# Installs the Debian packages that building, testing and playing need, when any is missing.
set -euo pipefail

packages=(
    build-essential cmake pkg-config
    libsqlite3-dev libgtest-dev libgmock-dev libbenchmark-dev
    libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
    fonts-dejavu-core
    clang-format-16 clang-tidy-16
)
for option in "$@"; do
    case "$option" in
        --with-xvfb) packages+=(xvfb xauth) ;;
        # The fuzzer: Debian's clang with its libFuzzer runtime (scripts/fuzz).
        --with-fuzz) packages+=(clang-16 libclang-rt-16-dev) ;;
    esac
done

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
if [[ ${#missing[@]} -eq 0 ]]; then
    exit 0
fi
if [[ $(id -u) -eq 0 ]]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq "${missing[@]}"
else
    echo "Pelumo needs these Debian packages. Install them with:" >&2
    echo "  sudo apt-get install ${missing[*]}" >&2
    exit 1
fi
