#!/bin/sh
# Render every SVG under content/art to /tmp/art-png (same tree) and build contact sheets.
set -e
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
out=${1:-/tmp/art-png}
gcc "$here/preview.c" $(pkg-config --cflags --libs sdl2 SDL2_image) -o /tmp/preview
cd "$root/content/art"
for f in $(find . -name '*.svg' | sort); do
    mkdir -p "$out/$(dirname "$f")"
    vb=$(grep -o 'viewBox="[^"]*"' "$f" | head -1 | tr -d '"' | cut -d= -f2)
    w=$(echo "$vb" | awk '{print $3}')
    h=$(echo "$vb" | awk '{print $4}')
    /tmp/preview "$f" "$out/${f%.svg}.png" "$w" "$h" || echo "FAILED $f"
done
bg="#2a8a8a"
montage -background "$bg" -geometry 192x192+4+4 -tile 6x "$out"/islands/*.png "$out/sheet_islands.png"
montage -background "$bg" -geometry 160x160+4+4 -tile 7x "$out"/avatars/*.png "$out/sheet_avatars.png"
echo done
