#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a built program where no display can be reached (no DISPLAY nor WAYLAND_DISPLAY, Qt's
# platform unset or xcb) and holds it to what a command-line program owes: --help and -h the
# usage, --version and -v the version line, both on standard output with status 0; an unknown
# option one line naming it and one pointing to --help on standard error, status 2, as every
# mistake of Lottavo's --lists. Had the program tried to open a window, Qt would have aborted it
# for want of a display. Help and version that cannot be written are a failure (status 1),
# unless the reader has gone (SIGPIPE, as the shell's tools end). Last, Qt's own options are passed on in a real start on the offscreen
# platform.
#   check_command_line.sh <program> <command name> <version line>
set -uo pipefail

program=$1
name=$2
version=$3
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# run <platform, empty for none> <arguments...>: sets status, out and err.
run() {
    local platform=$1
    shift
    local platform_setting=(-u QT_QPA_PLATFORM)
    [[ -n $platform ]] && platform_setting=("QT_QPA_PLATFORM=$platform")
    local dir
    dir=$(mktemp -d)
    env -u DISPLAY -u WAYLAND_DISPLAY "${platform_setting[@]}" \
        "$program" "$@" >"$dir/out" 2>"$dir/err"
    status=$?
    out=$(<"$dir/out")
    err=$(<"$dir/err")
    rm -rf "$dir"
}

# expect <what> <actual> <expected>
expect() {
    [[ $2 == "$3" ]] || fail "$1: got '$2', expected '$3'"
}

for platform in "" xcb; do
    on="${platform:-no platform}"
    for option in --help -h; do
        run "$platform" "$option"
        expect "$option ($on) status" "$status" 0
        [[ $out == "Usage: $name [options]"* ]] || fail "$option ($on): no usage: $out"
        [[ $out == *"-v, --version"* ]] || fail "$option ($on): --version not described: $out"
        expect "$option ($on) standard error" "$err" ""
    done
    for option in --version -v; do
        run "$platform" "$option"
        expect "$option ($on) status" "$status" 0
        expect "$option ($on) output" "$out" "$version"
        expect "$option ($on) standard error" "$err" ""
    done
    run "$platform" -platform offscreen -style fusion --version
    expect "Qt's options, then --version ($on)" "$out" "$version"

    run "$platform" --bogus
    expect "--bogus ($on) status" "$status" 2
    expect "--bogus ($on) output" "$out" ""
    expect "--bogus ($on) standard error" "$err" \
        "$name: unknown option '--bogus'"$'\n'"Try '$name --help' for more information."
done

# --help and --version where they cannot be written: a full device is told in one line with
# status 1; a pipe whose reader has gone ends the program by SIGPIPE (status 141) without a
# word. The pipe's reader is gone before the program starts: the FIFO is opened for writing
# while the read and write end held on fd 3 exists, and then fd 3 is closed.
fifo_dir=$(mktemp -d)
mkfifo "$fifo_dir/fifo"
for option in --help --version; do
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$option" \
        >/dev/full 2>"$fifo_dir/err"
    status=$?
    expect "$option >/dev/full status" "$status" 1
    expect "$option >/dev/full standard error" "$(<"$fifo_dir/err")" \
        "$name: cannot write standard output: No space left on device"
    exec 3<>"$fifo_dir/fifo" 4>"$fifo_dir/fifo" 3<&-
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$option" \
        >&4 2>"$fifo_dir/err"
    status=$?
    exec 4>&-
    expect "$option into a pipe without a reader, status" "$status" 141
    expect "$option into a pipe without a reader, standard error" "$(<"$fifo_dir/err")" ""
done
rm -rf "$fifo_dir"

# Lottavo's lists without a window: every mistake in asking for them is told as an unknown
# option is, "<mistake>|<arguments>" a row.
if [[ $name == lottavo ]]; then
    while IFS='|' read -r mistake arguments; do
        read -ra words <<<"$arguments"
        run "" "${words[@]}"
        expect "$arguments: status" "$status" 2
        expect "$arguments: output" "$out" ""
        expect "$arguments: standard error" "$err" \
            "lottavo: $mistake"$'\n'"Try 'lottavo --help' for more information."
    done <<'ROWS'
--lists takes a number from 1 to 10000, not '0'|--lists 0
--lists takes a number from 1 to 10000, not '10001'|--lists 10001
--lists takes a number from 1 to 10000, not '-1'|--lists -1
--lists takes a number from 1 to 10000, not '1.5'|--lists 1.5
--lists takes a number from 1 to 10000, not 'abc'|--lists abc
missing value after '--lists'|--lists
--format takes text, csv or json, not 'xml'|--lists 3 --format xml
--seed goes with --lists|--seed 5
ROWS
fi

# A real start: Qt's own options reach Qt (without -platform offscreen no window could open
# here), and the program ends as soon as its first window is shown (quit_at_first_expose.cpp).
KQ_QUIT_AT_FIRST_EXPOSE=1 run "" -platform offscreen -style fusion -reverse \
    -qwindowgeometry 640x480 -stylesheet /dev/null
expect "a start with Qt's options, status" "$status" 0

if ((failures > 0)); then
    echo "$failures check(s) of $program failed" >&2
    exit 1
fi
echo "$program: answers --help, --version and --bogus without a display, passes Qt's options on"
