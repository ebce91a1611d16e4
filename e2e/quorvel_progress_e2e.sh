#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# quorvel_progress_e2e.sh <install prefix> <screenshot folder> <screen_probe> <device pixel ratio 1|2>
#
# Quorvel remembers a child's runs from one start of the program to the next. With a private
# XDG_DATA_HOME (the X session's), the younger band is run twice, each time in a newly started program: the first
# run's result shows one bar, this run's, and the record holds that run; the second run's result
# shows the first run's bar beside its own, and the record holds both, the second with the one
# product answered wrong. A run left unfinished adds nothing. Last, a run finished where no file
# may grow beyond the record's size: the result window shows all the same, the program goes on
# and says on standard error why the run was not kept, and the record is left whole, with no
# temporary file beside it.
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh" "$@"
source "$(dirname "${BASH_SOURCE[0]}")/quorvel_session.sh"
name=quorvel-progress-ratio$scale

start_x_server 1280x1024 "$SHOTS/$name-xvfb.log"
record=$XDG_DATA_HOME/Quorvel/runs.csv

# The chart's colours: this run's bar, the earlier runs' bars.
this_run='#2e9d3a'
earlier_run='#4a7fc1'

# bars <png> <colour>: how many bars of that colour the picture shows.
bars() {
    env -u QT_SCALE_FACTOR QT_QPA_PLATFORM=offscreen "$PROBE" bars "$1" "$2" |
        awk '$1 == "bars" { print $2 }'
}

# answer_the_table <wrong answers>: answers every question of the younger band in the question
# window started, the first <wrong answers> wrongly once; the result window's id goes into
# result, once the question window is gone.
result=
answer_the_table() {
    local wrong=$1 question=$question_window
    local asked=0
    for a in 2 3 4 5; do
        for b in 1 2 3 4 5; do
            if ((asked < wrong)); then
                type_text $((a * b + 1))
                press Return
                local box
                box=$(wait_for_window '^Quorvel$' 30 "$question")
                press Return
                wait_until_gone "$box" 30
                focus "$question"
            fi
            type_text $((a * b))
            press Return
            asked=$((asked + 1))
        done
    done
    result=$(wait_for_window '^Quorvel$' 30 "$question")
    wait_until_gone "$question" 30
}

# drill <run> <wrong answers>: a whole run of the younger band, the first <wrong answers>
# questions answered wrongly once; checks the result window's bars and leaves the program.
drill() {
    local run=$1 wrong=$2 shot
    start_band
    answer_the_table "$wrong"
    sleep 0.5  # the chart is painted after the window is mapped
    shot=$(screenshot "$result" "$name-run$run")
    local own earlier
    own=$(bars "$shot" "$this_run")
    earlier=$(bars "$shot" "$earlier_run")
    echo "run $run: $own bar of this run, $earlier of earlier runs"
    ((own == 1)) || fail "run $run's result shows $own bars of this run"
    ((earlier == run - 1)) || fail "run $run's result shows $earlier earlier bars, not $((run - 1))"
    exit_through_the_splash "$result"
}

note "a first run: its own bar only"
[[ ! -e $record ]] || fail "the record exists before any run"
drill 1 0
mapfile -t lines <"$record"
[[ ${#lines[@]} -eq 2 && ${lines[0]} == "when,band,seconds,missed,missed_products" ]] ||
    fail "the record after one run is: $(cat "$record")"
[[ ${lines[1]} =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2},5,[0-9]+,0,$ ]] ||
    fail "the first run is recorded as '${lines[1]}'"

note "a run left unfinished adds nothing"
start_band
question=$question_window
click "$question" "$(px 4319)" "$(px 4236)"  # Exit, at 3720,4005 twips, 1198 x 462
result=$(wait_for_window '^Quorvel$' 30 "$question")
sleep 0.5
shot=$(screenshot "$result" "$name-unfinished")
[[ $(bars "$shot" "$this_run") -eq 0 ]] || fail "an unfinished run shows a chart"
exit_through_the_splash "$result"
[[ $(wc -l <"$record") -eq 2 ]] || fail "an unfinished run was recorded: $(cat "$record")"

note "a second run, in a new start of the program: the first run's bar beside its own"
drill 2 1
mapfile -t lines <"$record"
[[ ${#lines[@]} -eq 3 && ${lines[2]} =~ ,5,[0-9]+,1,2x1$ ]] ||
    fail "the record after two runs is: $(cat "$record")"
echo "Quorvel at ratio $scale remembered the first run in the second's chart"

note "a run finished where the record cannot grow: told, the program goes on, the record whole"
cp "$record" "$x_session_dir/record-before"
start_band "$(stat -c %s "$record")"
answer_the_table 0
screenshot "$result" "$name-unkept" >/dev/null
program_running || fail "Quorvel ended when its record could not be written"
the_file_is_kept "$record" "$x_session_dir/record-before" "$(dirname "$record")"
deadline=$((SECONDS + 10))
until grep -q "File too large" <<<"$(program_log quorvel)"; do
    ((SECONDS < deadline)) ||
        fail "Quorvel did not say why the run was not kept: $(program_log quorvel)"
    sleep "$E2E_STEP"
done
exit_through_the_splash "$result"
the_file_is_kept "$record" "$x_session_dir/record-before" "$(dirname "$record")"
echo "Quorvel at ratio $scale went on with a run it could not keep: $(program_log quorvel)"
