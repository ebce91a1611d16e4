#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# quorvel_practice_e2e.sh <install prefix> <screenshot folder> <screen_probe> <device pixel ratio 1|2>
#
# Quorvel's practice round as a child goes through it, with a private XDG_DATA_HOME (the X
# session's): the younger band is run with 2 X 1 and 2 X 2 answered wrong once each; on the
# result window Tab reaches "Practise These" after Start Over and Exit and Space presses it; the
# question window, titled "Quorvel — Practice", asks the two products in its mixed order, the
# first answered wrong once more ("Try Again!"), and each right twice, to the end; the result
# window comes back grown by the round's line. A second round, started with Space from where the
# keyboard was left and ended at once with the question window's Exit, brings the result window
# back without that line, as high as before the first round. The record then holds the one run,
# with its missed_products, and nothing of the rounds. Which product is on show is read from the screen:
# the picture of the second factor is held against those of 1 and 2 taken during the run.
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh" "$@"
source "$(dirname "${BASH_SOURCE[0]}")/quorvel_session.sh"
name=quorvel-practice-ratio$scale

start_x_server 1280x1024 "$SHOTS/$name-xvfb.log"
record=$XDG_DATA_HOME/Quorvel/runs.csv

# The second factor's label: the frame at 237,240 twips, the label at 3345,240 inside it,
# 1440 x 1365.
factor_b_region() { echo "$(px 3582) $(px 480) $(px 1440) $(px 1365)"; }

# ink <window id> <shot name>: the black pixels of the second factor as the window shows it.
ink() {
    local shot
    shot=$(screenshot "$1" "$2")
    # shellcheck disable=SC2046
    measure "$shot" $(factor_b_region)
    echo "${M[pixels.black]}"
}

# ink_changed <window id> <shot name> <ink before>: waits until the second factor is drawn
# anew, and prints its ink.
ink_changed() {
    local now deadline=$((SECONDS + 10))
    while true; do
        now=$(ink "$1" "$2")
        [[ $now != "$3" ]] && break
        ((SECONDS < deadline)) || fail "the question did not change from ink $3"
        sleep "$E2E_STEP"
    done
    echo "$now"
}

# answer <window id> <number> [wrong]: types the answer and presses Enter; a wrong one is met
# with "Try Again!", which Enter closes, and the window gets the keyboard back.
answer() {
    type_text "$2"
    press Return
    if [[ ${3:-} == wrong ]]; then
        local box
        box=$(wait_for_window '^Quorvel$' 30 "$1")
        screenshot "$box" "$name-try-again" >/dev/null
        press Return
        wait_until_gone "$box" 30
        focus "$1"
    fi
}

note "the younger band, 2 X 1 and 2 X 2 answered wrong once each"
start_band
question=$question_window
ink_one=$(ink "$question" "$name-2x1")
answer "$question" 3 wrong
answer "$question" 2
ink_two=$(ink_changed "$question" "$name-2x2" "$ink_one")
answer "$question" 5 wrong
answer "$question" 4
echo "the second factor's ink: $ink_one for 1, $ink_two for 2"
((ink_one != ink_two)) || fail "1 and 2 cannot be told apart on the screen"
for a in 2 3 4 5; do
    for b in 1 2 3 4 5; do
        ((a == 2 && b <= 2)) && continue
        answer "$question" $((a * b))
    done
done
result=$(wait_for_window '^Quorvel$' 30 "$question")
wait_until_gone "$question" 30
sleep 0.5  # the chart is painted after the window is mapped
screenshot "$result" "$name-result" >/dev/null
read -r _ height_before < <(window_size "$result")

note "Practise These, reached with Tab after Start Over and Exit, pressed with Space"
focus "$result"
press Tab Tab space
practice=$(wait_for_window 'Practice$' 30)
wait_until_gone "$result" 30
focus "$practice"

note "the round: the first product answered wrong once more, each right twice"
tries=0 asked=() last=
while grep -qx "$practice" <<<"$(visible_windows .)"; do
    if [[ -z $last ]]; then
        now=$(ink "$practice" "$name-practice-$tries")
    else
        # After a right answer the other product is on show, or the round is over.
        deadline=$((SECONDS + 10))
        while true; do
            grep -qx "$practice" <<<"$(visible_windows .)" || break 2
            now=$(ink "$practice" "$name-practice-$tries")
            [[ $now != "$last" ]] && break
            ((SECONDS < deadline)) || fail "the practice question stayed after a right answer"
            sleep "$E2E_STEP"
        done
    fi
    if (((now - ink_one) ** 2 < (now - ink_two) ** 2)); then b=1; else b=2; fi
    asked+=("2x$b")
    if ((tries == 0)); then
        answer "$practice" $((2 * b + 1)) wrong
        tries=$((tries + 1))
    fi
    answer "$practice" $((2 * b))
    tries=$((tries + 1))
    last=$now
    ((tries <= 12)) || fail "the round did not end after $tries tries: ${asked[*]}"
done
echo "the round asked ${asked[*]} in $tries tries"
[[ ${#asked[@]} -eq 4 && ${asked[0]} == "${asked[2]}" && ${asked[1]} == "${asked[3]}" &&
    ${asked[0]} != "${asked[1]}" ]] || fail "the round asked ${asked[*]}"
((tries == 5)) || fail "the round took $tries tries, not 5"

note "the result window again, grown by the round's line"
result_again=$(wait_for_window '^Quorvel$' 30)
[[ $result_again == "$result" ]] || fail "another window came back: $result_again, not $result"
sleep 0.3
screenshot "$result" "$name-practised" >/dev/null
read -r _ height_after < <(window_size "$result")
((height_after > height_before)) ||
    fail "the result window did not grow for the round's line: $height_before, $height_after"

note "a second round left at once with Exit: the first round's line does not stand"
focus "$result"
press space
practice=$(wait_for_window 'Practice$' 30)
wait_until_gone "$result" 30
# The question window's Exit at 3720,4005 twips, 1198 x 462.
click "$practice" "$(px 4319)" "$(px 4236)"
wait_until_gone "$practice" 30
result_again=$(wait_for_window '^Quorvel$' 30)
[[ $result_again == "$result" ]] || fail "another window came back: $result_again, not $result"
sleep 0.3
screenshot "$result" "$name-left-early" >/dev/null
read -r _ height_left < <(window_size "$result")
((height_left == height_before)) ||
    fail "the result window after a round left early is $height_left high, not $height_before"

note "Exit, confirmed; the record holds the one run with its products"
exit_through_the_splash "$result"
mapfile -t lines <"$record"
[[ ${#lines[@]} -eq 2 && ${lines[0]} == "when,band,seconds,missed,missed_products" ]] ||
    fail "the record after a run and a round is: $(cat "$record")"
[[ ${lines[1]} =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2},5,[0-9]+,2,2x1\ 2x2$ ]] ||
    fail "the run is recorded as '${lines[1]}'"
echo "Quorvel at ratio $scale practised ${asked[*]} in $tries tries and kept: ${lines[1]}"
