#!/bin/sh
# Clicks from the title menu into a match against the first character (Single player, then
# Play), then rests the pointer on the sea: run beside the game by pelumo-measure --while-game, so
# that its processor time is read while the match waits for the player. Needs xdotool.
sleep 1.5
window=$(xdotool search --sync --onlyvisible --name '^Pelumo$' | head -1)
eval "$(xdotool getwindowgeometry --shell "$window")"
# Clicks the point x, y of the game's logical screen (1136 by 640, from the top left), which the
# window shows letterboxed.
click() {
    at=$(awk -v w="$WIDTH" -v h="$HEIGHT" -v x="$1" -v y="$2" 'BEGIN {
        s = w / 1136 < h / 640 ? w / 1136 : h / 640
        printf "%d %d", (w - 1136 * s) / 2 + x * s, (h - 640 * s) / 2 + y * s }')
    # shellcheck disable=SC2086
    xdotool mousemove --window "$window" $at click 1
}
sleep 1
click 418 250
sleep 1.5
click 978 570
sleep 1
xdotool mousemove --window "$window" 5 5
