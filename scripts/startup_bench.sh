#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times how long each program takes to show its first window, against a Qt Widgets program
# that shows one label (bench/one_label.cpp), and prints each program's ratio to it.
#
#   scripts/startup_bench.sh [runs]     (30 runs of each by default)
#
# Every program runs on a private Xvfb server with KQ_QUIT_AT_FIRST_EXPOSE set, so it ends as
# soon as its first window has been exposed and painted (quit_at_first_expose.cpp); hyperfine
# starts it `runs` times after three warm-up runs. The ratio is of the medians. It uses the
# Release tree build/release, built here as far as needed.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

runs=${1:-30}
build=build/release
programs=(kurvex lottavo quorvel)

if ! command -v hyperfine >/dev/null; then
    echo "startup_bench.sh: hyperfine is missing; scripts/setup.sh installs it" >&2
    exit 1
fi
if [[ ! -f "$build/CMakeCache.txt" || ! -f "$build/build.ninja" ]]; then
    CC=gcc CXX=g++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWITH_QT=ON
fi
cmake --build "$build" --target startup_reference "${programs[@]}"

work=$(mktemp -d)
x_server=
stop() {
    [[ -n $x_server ]] && kill "$x_server" 2>/dev/null && wait "$x_server" 2>/dev/null
    rm -rf "$work"
}
trap stop EXIT

Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$work/display" \
    2>"$work/xvfb.log" &
x_server=$!
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.1
done
[[ -s $work/display ]] || { echo "startup_bench.sh: Xvfb did not start" >&2; exit 1; }

export DISPLAY=":$(head -n1 "$work/display")" QT_QPA_PLATFORM=xcb KQ_QUIT_AT_FIRST_EXPOSE=1
export XDG_RUNTIME_DIR=$work
chmod 700 "$work"

# The one-label program in a window of its own size, then in one that covers the screen, as the
# grapher's does: the second is the least any window of that size costs.
commands=("$build/bin/startup_reference" "$build/bin/startup_reference --full-screen")
for program in "${programs[@]}"; do commands+=("$build/bin/$program"); done
hyperfine --shell=none --warmup 3 --runs "$runs" --export-csv "$work/times.csv" "${commands[@]}"

# times.csv: command,mean,stddev,median,user,system,min,max (seconds), the reference first.
# Beside the wall-clock median, the mean processor time (user and system), which other work on
# the machine disturbs less.
echo
awk -F, 'NR == 2 { wall = $4; cpu = $5 + $6
                   printf "%-32s %10s %6s %10s %6s\n", "program", "median ms", "ratio", "cpu ms",
                          "ratio" }
         NR >= 2 { n = split($1, path, "/")
                   printf "%-32s %10.1f %6.2f %10.1f %6.2f\n", path[n], $4 * 1000, $4 / wall,
                          ($5 + $6) * 1000, ($5 + $6) / cpu }' "$work/times.csv"
