# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the Kurvex end-to-end scripts, after x_session.sh: the screen they run on, the layout
# the window must have there, and the steps they share.

# At ratio 2 the screen is 1024 x 768 device-independent pixels, the size the window is laid
# out for.
if ((scale == 2)); then
    screen_width=2048
    screen_height=1536
else
    screen_width=1280
    screen_height=800
fi

# The window's layout, in Qt's device-independent pixels: W = Round(0.99 x screen width)
# columns, a red band 78 high, a picture of W x (screen height - 108) with the X axis at half
# its height and, for limits symmetric about 0, the Y axis at column Round(W / 2).
logical_width=$((screen_width / scale))
logical_height=$((screen_height / scale))
W=$(awk -v s="$logical_width" 'BEGIN { printf "%.0f", 0.99 * s }')
band=78
picture_height=$((logical_height - 108))
axis_row=$((picture_height / 2))
half=$((W / 2))
if ((W % 2 == 1 && half % 2 == 1)); then half=$((half + 1)); fi # halves round to even
zero_column=$half

# start_with_the_sine [file-size limit]: starts Kurvex on the X server, checks the window's
# size, types sin(x) with the limits -2 and 2 (times pi, the choice at start) and presses Go.
# The window's id goes into window, its size in screen pixels into width and height; the focus
# is left on Go.
start_with_the_sine() {
    start_program kurvex "${1:-}"
    window=$(wait_for_window '^Kurvex$' 60)
    read -r width height < <(window_size "$window")
    [[ $width -eq $((W * scale)) && $height -eq $((logical_height * scale)) ]] ||
        fail "the window is ${width}x$height, expected $((W * scale))x$((logical_height * scale))"

    note "typing the equation and the limits, pressing Go"
    click "$window" $((W / 4 * scale)) $((26 * scale)) # into the equation box
    type_text 'sin(x)'
    press Tab Tab # the specific X stays empty
    type_text '-2'
    press Tab
    type_text '2'
    press Tab space # Go
}

# show_the_graph_page <screenshot name>: clicks the Graph tab and photographs the window until
# the curve shows. The screenshot goes into shot; where the picture lies in the window (found
# from its axes) into top and left, and how much of it shows into visible_width and
# visible_height, all in device-independent pixels.
show_the_graph_page() {
    click "$window" $((30 * scale)) $((band * scale + 12 * scale)) # the Graph tab
    local deadline=$((SECONDS + 20))
    while true; do
        shot=$(screenshot "$window" "$1")
        measure "$shot" 0 $((band * scale)) "$width" $((height - band * scale))
        ((${M[columns.red]} > W * scale / 2)) && break
        ((SECONDS < deadline)) || fail "no curve on the Graph page (see $shot)"
        sleep "$E2E_STEP"
    done

    top=$(((band * scale + ${M[row.black.at]}) / scale - axis_row))
    left=$((${M[column.black.at]} / scale - zero_column))
    ((top >= band && top <= band + 60 && left >= 0 && left <= 10)) ||
        fail "the axes are not where the picture's should be (top $top, left $left; see $shot)"
    visible_width=$((W - left - 4))
    visible_height=$((logical_height - 30 - 4 - top)) # the page control ends 30 above the bottom
}
