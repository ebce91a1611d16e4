#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times the grapher writing a table from its command line, the whole process from start to
# end, against a yardstick measured in the same run: `kurvex --version` (the same program
# started and ended with nothing to compute) plus one scan of the same 1901 samples by the
# engine alone (kurvex_engine_bench's ScanOf1901SamplesFromMinus2To2). Then the same Go
# writing its picture as PNG, against the table's command plus encoding that picture as PNG
# (kurvex_command_line_bench's PngOfPictureAt1920x1080): the picture needs no window, only its drawing and its fonts.
# Prints the processor and the ratio of each command to its yardstick, each to be 1.5 at most.
#
#   scripts/command_line_bench.sh [runs]     (30 runs of each by default)
#
# hyperfine starts each program `runs` times after three warm-up runs; the wall-clock ratio is
# of the medians, the processor-time ratio (user and system) of the means, which other work on
# the machine disturbs less. The scan is Google Benchmark's median of ten repetitions. It uses
# the Release tree build/release (or the one KQ_BENCH_BUILD names), built here as far as
# needed.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

runs=${1:-30}
build=${KQ_BENCH_BUILD:-build/release}
limit=1.5
equation='sin(x)^2+cos(3x)*logn(x^2+1)-tan(x/2)'

for tool in hyperfine awk; do
    if ! command -v "$tool" >/dev/null; then
        echo "command_line_bench.sh: $tool is missing; scripts/setup.sh installs it" >&2
        exit 1
    fi
done
if [[ ! -f "$build/CMakeCache.txt" || ! -f "$build/build.ninja" ]]; then
    CC=gcc CXX=g++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWITH_QT=ON
fi
cmake --build "$build" --target kurvex kurvex_engine_bench kurvex_command_line_bench
kurvex=$build/bin/kurvex

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The commands must succeed as timed: a refusal would be quicker than the work it stands for.
"$kurvex" --equation "$equation" --low -2 --high 2 --screen 1920x1080 --table "$work/table.txt"
rows=$(awk 'END { print NR - 1 }' "$work/table.txt")  # the headings first
if ((rows != 1901)); then
    echo "command_line_bench.sh: the table has $rows sample rows, not 1901" >&2
    exit 1
fi

"$kurvex" --equation "$equation" --low -2 --high 2 --screen 1920x1080 --picture "$work/picture.png"
if [[ $(head -c 8 "$work/picture.png" | od -An -tx1 | tr -d ' \n') != 89504e470d0a1a0a ]]; then
    echo "command_line_bench.sh: the picture is no PNG file" >&2
    exit 1
fi

processor=$(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)
echo "processor: ${processor:-unknown} ($(nproc) logical processors)"
echo

# scan.csv: name,iterations,real_time,cpu_time,time_unit,... (milliseconds, the unit the
# benchmark is registered with) with the aggregates named <benchmark>_mean, _median, ...
"$build/bin/kurvex_engine_bench" --benchmark_filter='^ScanOf1901SamplesFromMinus2To2$' \
    --benchmark_repetitions=10 --benchmark_report_aggregates_only=true \
    --benchmark_format=csv >"$work/scan.csv" 2>/dev/null
read -r scan_wall scan_cpu < <(awk -F, '/_median"?,/ { print $3, $4 }' "$work/scan.csv")
if [[ -z ${scan_wall:-} ]]; then
    echo "command_line_bench.sh: the scan's benchmark gave no median" >&2
    exit 1
fi
"$build/bin/kurvex_command_line_bench" --benchmark_filter='^PngOfPictureAt1920x1080$' \
    --benchmark_repetitions=10 --benchmark_report_aggregates_only=true \
    --benchmark_format=csv >"$work/png.csv" 2>/dev/null
read -r png_wall png_cpu < <(awk -F, '/_median"?,/ { print $3, $4 }' "$work/png.csv")
if [[ -z ${png_wall:-} ]]; then
    echo "command_line_bench.sh: the PNG encoding's benchmark gave no median" >&2
    exit 1
fi

hyperfine --shell=none --warmup 3 --runs "$runs" --export-csv "$work/times.csv" \
    "$kurvex --version" \
    "$kurvex --equation '$equation' --low -2 --high 2 --screen 1920x1080 --table /dev/null" \
    "$kurvex --equation '$equation' --low -2 --high 2 --screen 1920x1080 --picture $work/picture.png"

# times.csv: command,mean,stddev,median,user,system,min,max (seconds), --version first, then
# --table and --picture.
echo
awk -F, -v scan_wall="$scan_wall" -v scan_cpu="$scan_cpu" -v png_wall="$png_wall" \
    -v png_cpu="$png_cpu" -v limit="$limit" '
    NR == 2 { version_wall = $4 * 1000; version_cpu = ($5 + $6) * 1000 }
    NR == 3 { table_wall = $4 * 1000; table_cpu = ($5 + $6) * 1000 }
    NR == 4 { picture_wall = $4 * 1000; picture_cpu = ($5 + $6) * 1000 }
    END {
        wall = version_wall + scan_wall; cpu = version_cpu + scan_cpu
        printf "%-34s %12s %12s\n", "", "median ms", "cpu ms"
        printf "%-34s %12.1f %12.1f\n", "kurvex --version", version_wall, version_cpu
        printf "%-34s %12.2f %12.2f\n", "one scan of 1901 samples", scan_wall, scan_cpu
        printf "%-34s %12.1f %12.1f\n", "yardstick: the two together", wall, cpu
        printf "%-34s %12.1f %12.1f\n", "kurvex --equation ... --table", table_wall, table_cpu
        printf "%-34s %12.2f %12.2f\n", "ratio to the yardstick", table_wall / wall,
               table_cpu / cpu
        printf "within %s times the yardstick: %s (wall clock), %s (processor time)\n", limit,
               table_wall / wall <= limit ? "yes" : "NO", table_cpu / cpu <= limit ? "yes" : "NO"
        print ""
        png_yard_wall = table_wall + png_wall; png_yard_cpu = table_cpu + png_cpu
        printf "%-34s %12.2f %12.2f\n", "encoding the picture as PNG", png_wall, png_cpu
        printf "%-34s %12.1f %12.1f\n", "yardstick: the table and the PNG", png_yard_wall,
               png_yard_cpu
        printf "%-34s %12.1f %12.1f\n", "kurvex --equation ... --picture", picture_wall,
               picture_cpu
        printf "%-34s %12.2f %12.2f\n", "ratio to the yardstick", picture_wall / png_yard_wall,
               picture_cpu / png_yard_cpu
        printf "within %s times the yardstick: %s (wall clock), %s (processor time)\n", limit,
               picture_wall / png_yard_wall <= limit ? "yes" : "NO",
               picture_cpu / png_yard_cpu <= limit ? "yes" : "NO"
    }' "$work/times.csv"
