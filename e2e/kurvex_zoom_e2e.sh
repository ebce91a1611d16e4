#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# kurvex_zoom_e2e.sh <install prefix> <screenshot folder> <screen_probe> <device pixel ratio 1|2>
#
# Zooming by dragging across Kurvex's real window, on its own X server: draws sin(x) from -2 to
# 2 (times pi), then drags with the left button across the picture from the column of 0.1 pi to
# that of 0.9 pi. While the button is held, a band shows over the picture, and only there: the
# rest of the picture keeps its own pure colours. On release Low X and High X must hold the two
# ends, divided by pi, with the three decimals that tell the columns (4/W pi apart) apart, and
# the picture must be the new one alone: Clear ran first, so no red is left below the axis and
# its figures, where the old sine dipped, and the arch over 0.1 pi to 0.9 pi fills the width, at
# its top in the middle only. Alt+Left then brings back -2 and 2 and the whole sine, and one
# notch of Ctrl+wheel narrows the interval about the pointer, with one Clear and Go. Last, Exit
# through the keyboard ends the program.
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh" "$@"
source "$(dirname "${BASH_SOURCE[0]}")/kurvex_session.sh"
name=kurvex-zoom-ratio$scale

start_x_server "${screen_width}x$screen_height" "$SHOTS/$name-xvfb.log"

start_with_the_sine
show_the_graph_page "$name-before"

# region <first column> <last column> <first row> <last row>: picture pixels, in device pixels.
region() { echo $((($left + $1) * scale)) $((($top + $3) * scale)) \
    $((($2 - $1) * scale)) $((($4 - $3) * scale)); }
red_in() {
    measure "$1" $(region "${@:2}")
    echo "${M[pixels.red]}"
}

# Column c lies at X = (-2 + 4c/W) pi: the columns nearest 0.1 pi and 0.9 pi, and the limits
# they give, rounded to three decimals as the window writes them.
read -r from to < <(awk -v W="$W" 'BEGIN {
    printf "%d %d\n", int(2.1 * W / 4 + 0.5), int(2.9 * W / 4 + 0.5) }')
read -r expected_low expected_high < <(awk -v W="$W" -v a="$from" -v b="$to" 'BEGIN {
    printf "%.3f %.3f\n", -2 + 4 * a / W, -2 + 4 * b / W }')
row=$((axis_row / 2))
at() { echo $((($left + $1) * scale)) $((($top + row) * scale)); }

note "dragging from column $from to column $to"
xdotool mousemove --window "$window" --sync $(at "$from")
xdotool mousedown 1
for column in $((from + 5)) $(((from + to) / 2)) $((to - 5)) "$to"; do
    xdotool mousemove --window "$window" --sync $(at "$column")
    sleep "$E2E_STEP"
done

deadline=$((SECONDS + 20))
while true; do
    shot=$(screenshot "$window" "$name-band")
    measure "$shot" $(region $((from + 2)) $((to - 2)) 0 "$visible_height")
    ((${M[pixels.other]} > (to - from - 4) * visible_height * scale * scale / 2)) && break
    ((SECONDS < deadline)) || fail "no band over the columns dragged across (see $shot)"
    sleep "$E2E_STEP"
done
measure "$shot" $(region 0 $((from - 2)) 0 "$visible_height")
((${M[pixels.other]} == 0)) || fail "the band shows beyond the columns dragged across"
measure "$shot" $(region $((to + 2)) "$visible_width" 0 "$visible_height")
((${M[pixels.other]} == 0)) || fail "the band shows beyond the columns dragged across"

xdotool mouseup 1
note "released: waiting for the new picture"
deadline=$((SECONDS + 30))
while true; do
    shot=$(screenshot "$window" "$name-after")
    below=$(red_in "$shot" 0 "$visible_width" $((axis_row + 60)) "$visible_height")
    measure "$shot" $(region 0 "$visible_width" 0 "$visible_height")
    ((below == 0 && ${M[columns.red]} >= visible_width * 90 / 100)) && break
    ((SECONDS < deadline)) ||
        fail "the picture is not the arch alone ($below red pixels below the axis; see $shot)"
    sleep "$E2E_STEP"
done
((${M[pixels.other]} == 0)) || fail "the band is still shown after the release (see $shot)"
middle=$((W / 2))
(($(red_in "$shot" $((middle - 8)) $((middle + 8)) 0 6) > 0)) ||
    fail "the arch does not reach the top of the picture in its middle (see $shot)"
(($(red_in "$shot" 0 16 0 $((axis_row / 2))) == 0)) ||
    fail "the arch is as high at its ends as in its middle (see $shot)"

# read_limits: Low X and High X through the clipboard, into low and high; the keys are left on
# High X.
read_limits() {
    click "$window" $((W / 4 * scale)) $((26 * scale)) # into the equation box
    press Tab Tab                                      # the specific X, then Low X
    low=$(copy_to_clipboard ctrl+a ctrl+c)
    press Tab
    high=$(copy_to_clipboard ctrl+a ctrl+c)
}
read_limits
note "Low X = $low, High X = $high"
[[ $low == "$expected_low" && $high == "$expected_high" ]] ||
    fail "the limits are $low and $high, expected $expected_low and $expected_high"

note "Alt+Left: back to the limits before the zoom"
press alt+Left
deadline=$((SECONDS + 30))
while true; do
    shot=$(screenshot "$window" "$name-back")
    (($(red_in "$shot" 0 "$visible_width" $((axis_row + 60)) "$visible_height") > 0)) && break
    ((SECONDS < deadline)) || fail "the whole sine is not back after Alt+Left (see $shot)"
    sleep "$E2E_STEP"
done
read_limits
[[ $low == "-2" && $high == "2" ]] || fail "after Alt+Left the limits are $low and $high"

# One notch of Ctrl+wheel over the middle column narrows the interval by 1.25 about that
# column's X: it stays at that column, 4/(1.25 W) pi now lies between two columns, and the
# limits, written with three decimals again, come after one Clear and Go.
middle_x=$(awk -v W="$W" -v c="$middle" 'BEGIN { printf "%.6f", -2 + 4 * c / W }')
read -r expected_low expected_high < <(awk -v W="$W" -v c="$middle" 'BEGIN {
    x = -2 + 4 * c / W; step = 4 / W / 1.25; low = x - c * step
    printf "%.3f %.3f\n", low, low + W * step }')
note "Ctrl+wheel, one notch, over column $middle (X = $middle_x pi)"
xdotool mousemove --window "$window" --sync $(at "$middle")
xdotool keydown ctrl click 4 keyup ctrl
deadline=$((SECONDS + 30))
while true; do
    shot=$(screenshot "$window" "$name-wheel")
    # Columns 0.76 W to 0.80 W showed X from 1.04 pi to 1.2 pi, where the sine dips below the
    # axis; narrowed, they show X from 0.83 pi to 0.96 pi, where it stays above.
    first=$((W * 76 / 100)) last=$((W * 80 / 100))
    below=$(red_in "$shot" "$first" "$last" $((axis_row + 60)) "$visible_height")
    above=$(red_in "$shot" "$first" "$last" 0 $((axis_row - 5)))
    ((below == 0 && above > 0)) && break
    ((SECONDS < deadline)) || fail "the picture did not narrow after Ctrl+wheel (see $shot)"
    sleep "$E2E_STEP"
done
read_limits
note "Low X = $low, High X = $high"
[[ $low == "$expected_low" && $high == "$expected_high" ]] ||
    fail "after Ctrl+wheel the limits are $low and $high, expected $expected_low and $expected_high"

note "Exit through the keyboard"
press Tab Tab Tab Tab Tab Tab Tab space # from High X: Go, the outputs, units, Clear, Exit
wait_for_program_exit 30
((program_status == 0)) || fail "Kurvex ended with status $program_status"
echo "Kurvex at ratio $scale: the drag, Alt+Left and Ctrl+wheel gave the limits and pictures" \
    "expected; screenshots in $SHOTS"
