#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# kurvex_find_e2e.sh <install prefix> <screenshot folder> <screen_probe> <device pixel ratio 1|2>
#
# Finding a zero from the picture's menu of Kurvex's real window, on its own X server: draws
# sin(x) from -2 to 2 (times pi), rests the pointer a few columns right of the column of pi,
# opens the menu with the right button and chooses Find Zero Here with its key. Ctrl+C must then
# put the line on the clipboard with X = pi to 18 significant digits, a Y within the last digit
# of 0, and the very line `kurvex --find zeros` gives for that zero without a window; a mark
# must show over the picture where the sine crosses the axis at pi, and nowhere else, while the
# picture around it keeps every pixel it had. Asked again at the column of pi/2, where no zero
# is near, the mark goes, the status line holds a line far shorter than the zero's that the
# pointer no longer changes, and Ctrl+C copies the picture, as no line was found to copy. Last,
# Exit through the keyboard ends the program.
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh" "$@"
source "$(dirname "${BASH_SOURCE[0]}")/kurvex_session.sh"
name=kurvex-find-ratio$scale

start_x_server "${screen_width}x$screen_height" "$SHOTS/$name-xvfb.log"

start_with_the_sine
show_the_graph_page "$name-drawn"

# Column c lies at X = (-2 + 4c/W) pi: pi at 3W/4, pi/2 at 5W/8, a quarter of the width from
# the nearest zeros.
pi_column=$((W * 3 / 4))
half_pi_column=$((W * 5 / 8))
row=$((axis_row / 2))
at() { echo $((($left + $1) * scale)) $((($top + row) * scale)); }

# region <first column> <last column> <first row> <last row>: picture pixels, in device pixels.
region() { echo $((($left + $1) * scale)) $((($top + $3) * scale)) \
    $((($2 - $1) * scale)) $((($4 - $3) * scale)); }
whole_picture() { region 0 "$visible_width" 0 "$visible_height"; }
# The mark is 15 pixels across about the pixel of the zero, which lies on the X axis within a
# column of pi's.
mark_box() { region $((pi_column - 10)) $((pi_column + 11)) $((axis_row - 10)) $((axis_row + 11)); }
# The status line: 20 pixels high, 6 above the window's bottom, across the window.
status_line() { echo 0 $(((logical_height - 26) * scale)) "$width" $((20 * scale)); }

# outside_mark <png>: the counts of the picture's colours outside the mark's box, into OUT.
declare -A OUT
outside_mark() {
    local colour
    measure "$1" $(whole_picture)
    for colour in red black white other; do OUT[$colour]=${M[pixels.$colour]}; done
    measure "$1" $(mark_box)
    for colour in red black white other; do
        OUT[$colour]=$((${OUT[$colour]} - ${M[pixels.$colour]}))
    done
}

# find_zero_at <column> <screenshot name> <condition> <what it means>: opens the picture's menu
# with the right button at the column, waits for it, chooses Find Zero Here by its key and
# photographs the window until the condition (a command run on the last screenshot, in shot)
# holds.
find_zero_at() {
    note "Find Zero Here from the menu opened at column $1"
    xdotool mousemove --window "$window" --sync $(at "$1") click 3
    local deadline=$((SECONDS + 20))
    while true; do
        shot=$(screenshot "$window" "$2-menu")
        measure "$shot" $(whole_picture)
        ((${M[pixels.other]} > 0)) && break # the menu's shades over the picture's pure colours
        ((SECONDS < deadline)) || fail "no menu over the picture (see $shot)"
        sleep "$E2E_STEP"
    done
    press z
    deadline=$((SECONDS + 20))
    while true; do
        shot=$(screenshot "$window" "$2")
        "$3" && break
        ((SECONDS < deadline)) || fail "after Find Zero Here: $4 (see $shot)"
        sleep "$E2E_STEP"
    done
}

xdotool mousemove --window "$window" --sync $(at $((pi_column + 5)))
drawn=$(screenshot "$window" "$name-pointed")
outside_mark "$drawn"
declare -A before
for colour in red black white other; do before[$colour]=${OUT[$colour]}; done
((${before[other]} == 0)) || fail "the picture holds colours of its own before any find"

mark_shown() {
    outside_mark "$shot"
    measure "$shot" $(mark_box)
    ((${OUT[other]} == 0 && ${M[pixels.other]} >= 30 * scale * scale))
}
find_zero_at $((pi_column + 5)) "$name-zero" mark_shown \
    "no mark where the sine crosses the axis at pi, or one elsewhere"
for colour in red black white; do
    ((${OUT[$colour]} == ${before[$colour]})) ||
        fail "the picture's $colour pixels around the mark changed: ${before[$colour]} before," \
            "${OUT[$colour]} after (see $drawn and $shot)"
done
measure "$shot" $(status_line)
zero_ink=${M[pixels.black]}

line=$(copy_to_clipboard ctrl+c)
note "copied: $line"
# pi to 18 significant digits is 3.14159265358979324, which the window writes with 18 decimals.
[[ $line =~ ^"Zero at X = 3.141592653589793240 (Y = "-?0\.00000000000000000[0-9]")"$ ]] ||
    fail "the line copied is '$line', not the zero at pi"
listed=$(env LANG=C.UTF-8 LC_ALL=C.UTF-8 "$prefix/bin/kurvex" --equation 'sin(x)' \
    --low -2 --high 2 --times-pi --find zeros | grep -F 'X = 3.14' || true)
[[ $line == "$listed" ]] || fail "the window found '$line', the command line '$listed'"

nothing_marked() {
    measure "$shot" $(whole_picture)
    ((${M[pixels.other]} == 0))
}
find_zero_at "$half_pi_column" "$name-none" nothing_marked "a mark still shows"
measure "$shot" $(status_line)
none_ink=${M[pixels.black]}
none_line="${M[pixels.black]} ${M[pixels.other]} ${M[column.black.at]} ${M[row.black.at]}"
note "ink of the status line: $zero_ink for the zero, $none_ink for none"
((none_ink > 0 && none_ink * 100 < zero_ink * 45)) ||
    fail "the status line after no zero is not a short line (see $shot)"
# A line found stands in for the pointer's reading, which would follow the pointer.
xdotool mousemove --window "$window" --sync $(at $((half_pi_column - 40)))
sleep 0.5
shot=$(screenshot "$window" "$name-none-moved")
measure "$shot" $(status_line)
[[ "${M[pixels.black]} ${M[pixels.other]} ${M[column.black.at]} ${M[row.black.at]}" == \
    "$none_line" ]] || fail "the status line follows the pointer after no zero (see $shot)"

# Without a line found, Ctrl+C keeps copying the picture.
printf "" | xclip -selection clipboard -i >/dev/null 2>&1
press ctrl+c
deadline=$((SECONDS + 10))
until xclip -selection clipboard -t TARGETS -o 2>/dev/null | grep -q '^image/png$'; do
    ((SECONDS < deadline)) || fail "Ctrl+C after no zero put no picture on the clipboard"
    sleep "$E2E_STEP"
done
text=$(xclip -selection clipboard -o 2>/dev/null || true)
[[ -z $text ]] || fail "Ctrl+C after no zero copied the text '$text'"

note "Exit through the keyboard"
click "$window" $((W / 4 * scale)) $((26 * scale)) # into the equation box
press Tab Tab Tab                                  # the specific X, Low X, High X
press Tab Tab Tab Tab Tab Tab Tab space            # Go, the outputs, units, Clear, Exit
wait_for_program_exit 30
((program_status == 0)) || fail "Kurvex ended with status $program_status"
echo "Kurvex at ratio $scale: Find Zero Here found pi near it and nothing near pi/2, with the" \
    "mark, line and clipboard expected; screenshots in $SHOTS"
