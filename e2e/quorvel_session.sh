# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the Quorvel end-to-end scripts that run the drill more than once, after
# x_session.sh: lengths in twips, and the steps they share.

# px <twips>: screen pixels for a length in twips, 15 twips to the device-independent pixel
# rounded to the nearest, and each of those covering <ratio> screen pixels.
px() { echo $((scale * ((2 * $1 + 15) / 30))); }

# start_band [file-size limit]: starts the program and the younger band; the question window's
# id goes into question_window, and it has the keyboard.
question_window=
start_band() {
    start_program quorvel "${1:-}"
    local grade
    grade=$(wait_for_window '^Quorvel$' 60)
    click "$grade" "$(px 900)" "$(px 840)"
    press Return
    question_window=$(wait_for_window '^Quorvel$' 30 "$grade")
    wait_until_gone "$grade" 30
    focus "$question_window"
}

# exit_through_the_splash <result window>: Exit, confirmed; the program ends after the splash.
exit_through_the_splash() {
    click "$1" "$(px 3787)" "$(px 1987)"
    wait_for_window '^Quorvel$' 30 "$1" >/dev/null
    press Return
    wait_for_program_exit 30
    ((program_status == 0)) || fail "Quorvel ended with status $program_status"
}
