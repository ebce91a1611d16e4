#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's first command, as a user types it: scripts/run.sh <program> --version, again and
# again on the built tree, each printing the program's version line last and ending with
# status 0. A check that passes now and then (a race in run.sh) fails here: each program is
# started 25 times. Run after build/release is built and while no other build runs in it.
#   scripts/check_run.sh [times]
set -uo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

times=${1:-25}
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
failures=0
for name in Kurvex Lottavo Quorvel; do
    binary=build/release/bin/${name,,}
    expected=$("$binary" --version) || {
        echo "FAIL: $binary --version does not answer" >&2
        exit 1
    }
    failed=0
    for ((run = 1; run <= times; run++)); do
        out=$(scripts/run.sh "$name" --version 2>"$errors")
        status=$?
        last=${out##*$'\n'}
        if ((status != 0)) || [[ $last != "$expected" ]]; then
            echo "FAIL: scripts/run.sh $name --version, run $run: status $status," \
                "last line '$last', standard error: $(<"$errors")" >&2
            failed=$((failed + 1))
        fi
    done
    echo "scripts/run.sh $name --version: $((times - failed)) of $times runs printed '$expected'"
    failures=$((failures + failed))
done
((failures == 0))
