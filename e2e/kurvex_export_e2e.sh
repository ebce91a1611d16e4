#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# kurvex_export_e2e.sh <install prefix> <screenshot folder> <screen_probe> <device pixel ratio 1|2>
#
# Kurvex's picture and table export as a person uses it, on its own X server: types sin(x) with
# the limits -2 and 2 (times pi) and presses Go; on the Graph page, right-clicks the picture and
# chooses Save Picture As… by its access key, types a path into the file dialog and presses
# Return. The file must be a PNG of the picture's own size (W x (screen height - 108) pixels,
# whatever the device pixel ratio) in the picture's pure colours, its axes where the layout puts
# them, the red curve above the axis where sin x > 0 and below it where sin x < 0, and it must
# match what the window shows. Then, on the Table page, Save Table As… from the table's menu
# through the file dialog: the CSV must hold the heading row and W rows, each an X of the scan
# and its sin x. Exit through the keyboard ends the program. Last, the same two saves in a new
# start of the program where no file may grow beyond half the picture's size, each over the file
# saved before: each is refused in a box (its screenshot shows the system's reason), the
# program goes on, and the old file stays whole, with no temporary file beside it.
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh" "$@"
source "$(dirname "${BASH_SOURCE[0]}")/kurvex_session.sh"
name=kurvex-export-ratio$scale

start_x_server "${screen_width}x$screen_height" "$SHOTS/$name-xvfb.log"

picture_file=$SHOTS/$name-picture.png
table_file=$SHOTS/$name-table.csv
rm -f "$picture_file" "$table_file" # an old file would make the dialog ask to overwrite it

start_with_the_sine

note "showing the Graph page"
show_the_graph_page "$name-graph"

# save_through_dialog <dialog title> <file>: in the file dialog just opened, types the file's
# full path over the name offered, presses Return and waits for the file.
save_through_dialog() {
    local dialog
    dialog=$(wait_for_window "^$1\$" 30 "$window")
    focus "$dialog"
    screenshot "$dialog" "$name-$(tr ' ' '-' <<<"${1,,}")" >/dev/null
    press ctrl+a
    type_text "$2"
    press Return
    wait_until_gone "$dialog" 30
    local deadline=$((SECONDS + 30))
    until [[ -s $2 ]]; do
        ((SECONDS < deadline)) || fail "no file $2 after the dialog $1"
        sleep "$E2E_STEP"
    done
}

# open_menu <x> <y>: right-clicks a point of the window (device-independent pixels) and prints
# the id of the context menu, once it is shown: a window of the program with no title of its
# own, so it is looked for by the program's process.
open_menu() {
    xdotool mousemove --window "$window" --sync $(($1 * scale)) $(($2 * scale)) click 3
    local deadline=$((SECONDS + 30)) id
    while true; do
        for id in $(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null || true); do
            if [[ $id != "$window" ]]; then
                echo "$id"
                return 0
            fi
        done
        program_running || fail "the program ended while its context menu was awaited"
        ((SECONDS < deadline)) || fail "no context menu within 30 s of the right click"
        sleep "$E2E_STEP"
    done
}

note "Save Picture As… from the picture's context menu"
menu=$(open_menu $((left + W / 4)) $((top + 40)))
screenshot "$menu" "$name-picture-menu" >/dev/null
press s
save_through_dialog 'Save Picture As' "$picture_file"

[[ $(head -c 8 "$picture_file" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] ||
    fail "$picture_file is not a PNG file"
measure "$picture_file"
echo "saved picture: ${M[width]}x${M[height]} pixels; red ${M[pixels.red]}," \
    "black ${M[pixels.black]}, white ${M[pixels.white]}, other ${M[pixels.other]}"
((${M[width]} == W && ${M[height]} == picture_height)) ||
    fail "the saved picture is ${M[width]}x${M[height]}, expected ${W}x$picture_height"
((${M[pixels.other]} == 0)) ||
    fail "${M[pixels.other]} pixels of the saved picture are not the picture's own colours"
((${M[row.black.at]} == axis_row && ${M[row.black.max]} >= W * 95 / 100)) ||
    fail "the X axis of the saved picture is not across row $axis_row"
((${M[column.black.at]} == zero_column && ${M[column.black.max]} >= picture_height * 95 / 100)) ||
    fail "the Y axis of the saved picture is not down column $zero_column"
((${M[columns.red]} >= W * 90 / 100)) ||
    fail "the saved curve covers only ${M[columns.red]} of $W columns"

# Columns where X runs from 0.25 pi to 0.75 pi (sin x > 0.7), and from -0.75 pi to -0.25 pi.
positive=($((W * 9 / 16 + 2)) $((W * 11 / 16 - 2)))
negative=($((W * 5 / 16 + 2)) $((W * 7 / 16 - 2)))
above=(0 $((axis_row - 60)))
below=($((axis_row + 60)) "$picture_height")
red_in() { # <first column> <last column> <first row> <last row> of the saved picture
    measure "$picture_file" "$1" "$3" $(($2 - $1)) $(($4 - $3))
    echo "${M[pixels.red]}"
}
(($(red_in "${positive[@]}" "${above[@]}") > 0)) ||
    fail "no saved curve above the axis for sin x > 0"
(($(red_in "${positive[@]}" "${below[@]}") == 0)) || fail "saved red below the axis for sin x > 0"
(($(red_in "${negative[@]}" "${above[@]}") == 0)) || fail "saved red above the axis for sin x < 0"
(($(red_in "${negative[@]}" "${below[@]}") > 0)) ||
    fail "no saved curve below the axis for sin x < 0"

# The part of the picture the window shows is the saved picture's, each pixel ratio x ratio
# screen pixels.
measure "$shot" $((left * scale)) $((top * scale)) $((visible_width * scale)) \
    $((visible_height * scale))
shown_red=${M[pixels.red]} shown_black=${M[pixels.black]} shown_white=${M[pixels.white]}
measure "$picture_file" 0 0 "$visible_width" "$visible_height"
area=$((scale * scale))
((shown_red == ${M[pixels.red]} * area && shown_black == ${M[pixels.black]} * area &&
    shown_white == ${M[pixels.white]} * area)) ||
    fail "the window shows red $shown_red, black $shown_black, white $shown_white screen pixels;" \
        "the saved picture's part has red ${M[pixels.red]}, black ${M[pixels.black]}," \
        "white ${M[pixels.white]} at ratio $scale"

note "Save Table As… from the table's context menu"
click "$window" $((90 * scale)) $((band * scale + 12 * scale)) # the Table tab
menu=$(open_menu 60 $((top + 120)))
screenshot "$menu" "$name-table-menu" >/dev/null
press s
save_through_dialog 'Save Table As' "$table_file"

# The heading row, then for i = 1..W the X = -2 pi + i (4 pi / W) and its sin x, each row ended
# by CR LF; the numbers carry 18 significant digits.
lines=$(wc -l <"$table_file")
((lines == W + 1)) || fail "the saved table has $lines lines, expected $((W + 1))"
heading=$(head -n 1 "$table_file")
[[ $heading == $'    X Value,    YValue\r' ]] ||
    fail "the saved table's heading row is '$heading'"
awk -v W="$W" 'BEGIN { FS = ","; pi = atan2(0, -1); low = -2 * pi; step = 4 * pi / W; bad = 0 }
    NR == 1 { next }
    {
        if ($0 !~ /\r$/) { printf "FAIL: row %d does not end in CR LF\n", NR - 1; exit 1 }
        sub(/\r$/, "")
        number = "^ *-?[0-9]+(\\.[0-9]+)?(E[-+]?[0-9]+)?$"
        if (NF != 2 || $1 !~ number || $2 !~ number) {
            printf "FAIL: row %d is not two numbers: %s\n", NR - 1, $0; exit 1
        }
        x = low + (NR - 1) * step; dx = $1 - x; dy = $2 - sin(x)
        if (dx > 1e-9 || -dx > 1e-9 || dy > 1e-9 || -dy > 1e-9) {
            printf "FAIL: row %d is %s, expected X %.15f and sin x %.15f\n", NR - 1, $0, x, sin(x)
            exit 1
        }
    }' "$table_file" || fail "the saved table's values are wrong (see $table_file)"

exit_through_the_keyboard() {
    click "$window" $((W / 4 * scale)) $((26 * scale)) # into the equation box
    press Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab space # to specific X, the limits, Go, the
    # results, the units choice, Clear and Exit
    wait_for_program_exit 30
    ((program_status == 0)) || fail "Kurvex ended with status $program_status"
}

note "Exit through the keyboard"
exit_through_the_keyboard
echo "Kurvex at ratio $scale: picture saved as $picture_file, table saved as $table_file"

# replace_through_dialog <dialog title> <file>: in the file dialog just opened, types the path
# of a file that exists, presses Return and answers Yes to the question whether to replace it.
replace_through_dialog() {
    local dialog question
    dialog=$(wait_for_window "^$1\$" 30 "$window")
    focus "$dialog"
    press ctrl+a
    type_text "$2"
    press Return
    question=$(wait_for_window "^$1\$" 30 "$window" "$dialog")
    focus "$question"
    press y
    wait_until_gone "$dialog" 30
}

# refused_save <what> <file> <folder> <copy of the file>: after a save over <file>, the
# program's box tells the failure; once it is closed, the program goes on and the file is as it
# was.
refused_save() {
    local box
    box=$(wait_for_window '^Kurvex$' 30 "$window")
    screenshot "$box" "$name-$1-refused" >/dev/null
    focus "$box"
    press Return
    wait_until_gone "$box" 30
    program_running || fail "Kurvex ended when the $1 could not be saved"
    the_file_is_kept "$2" "$4" "$3"
}

kept=$x_session_dir/kept
mkdir -p "$kept/picture" "$kept/table"
old_picture=$kept/picture/sine.png old_table=$kept/table/sine.csv
cp "$picture_file" "$old_picture"
cp "$picture_file" "$kept/picture-before"
cp "$table_file" "$old_table"
cp "$table_file" "$kept/table-before"
start_with_the_sine $(($(stat -c %s "$picture_file") / 2))
show_the_graph_page "$name-limited-graph"

note "Save Picture As… over the saved picture, which may not grow beyond half its size"
open_menu $((left + W / 4)) $((top + 40)) >/dev/null
press s
replace_through_dialog 'Save Picture As' "$old_picture"
refused_save picture "$old_picture" "$kept/picture" "$kept/picture-before"

note "Save Table As… over the saved table, likewise"
click "$window" $((90 * scale)) $((band * scale + 12 * scale)) # the Table tab
open_menu 60 $((top + 120)) >/dev/null
press s
replace_through_dialog 'Save Table As' "$old_table"
refused_save table "$old_table" "$kept/table" "$kept/table-before"

exit_through_the_keyboard
echo "Kurvex at ratio $scale: both saves past the file-size limit refused, the old files whole"
