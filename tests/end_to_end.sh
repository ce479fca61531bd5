#!/usr/bin/env bash
# Uses the built program by mouse and keyboard under a window manager: load, solve, save, close.
# Usage: tests/end_to_end.sh <program> <examples/puzzle.txt>, on a display of its own.
set -euo pipefail

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
export HOME=$work LC_ALL=C.UTF-8
puzzle=$work/größe/puzzle
mkdir "$work/größe"
cp "$2" "$puzzle"

fail() {
    echo "$1" >&2
    exit 1
}

await() {
    for _ in {1..300}; do
        "$@" >/dev/null 2>&1 && return
        sleep 0.1
    done
    fail "timed out: $*"
}

active_is() { [[ $(xdotool getactivewindow getwindowname) == "$1" ]]; }
windows_are() { [[ $(wmctrl -l | wc -l) == "$1" ]]; }
click() { xdotool mousemove --window "$window" "$1" 288 click 1; }

# The file dialog gives no sign of having read its folder, and ignores Return until it has.
confirm_until() {
    for _ in {1..20}; do
        active_is "Choose a file" && xdotool key Return
        sleep 1
        "$@" && return
    done
    fail "the file dialog did not lead to: $*"
}

openbox >/dev/null 2>&1 &
await wmctrl -m
"$1" --help no-such-file >"$work/output" 2>&1 &
program=$!
await active_is Kelvaro
window=$(xdotool getactivewindow)

read -r screen_width screen_height < <(xdotool getdisplaygeometry)
eval "$(xdotool mousemove --window "$window" 303 282 getmouselocation --shell)"
((X - screen_width / 2 < 30 && screen_width / 2 - X < 30 &&
    Y - screen_height / 2 < 30 && screen_height / 2 - Y < 30)) || fail "not centred: $X, $Y"

xdotool key Tab Tab Tab space # from Check, past Verbose and Solve, to Load
await active_is "Choose a file"
xdotool type --delay 40 "$puzzle"
confirm_until active_is Kelvaro

click 426 # Solve
xdotool key Escape

click 101 # Save: offers the file just loaded, and asks before it overwrites that
await active_is "Choose a file"
confirm_until windows_are 3
cmp "$2" "$puzzle"
xdotool key alt+r
await active_is Kelvaro

xdotool key alt+F4
wait "$program" || fail "exit code $?"
[[ ! -s $work/output ]] || fail "the program printed: $(<"$work/output")"
printf '%s\n' 746825319 852931764 913647852 178394526 429756183 635218947 267183495 591472638 \
    384569271 | sed 's/./& /g' | diff - "$puzzle"
