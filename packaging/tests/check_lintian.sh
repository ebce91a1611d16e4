#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# check_lintian.sh <package folder> <package name>
#
# Runs lintian, Debian's package checker, on the .deb CPack made: any error or warning fails.
# Tags the package overrides (each with its reason, in its overrides file) pass. Where lintian
# is not installed the check is skipped (exit code 77).
set -uo pipefail

package_dir=$1
name=$2

if ! command -v lintian >/dev/null; then
    echo "SKIPPED: lintian is not installed (apt-get install lintian); $name was not checked"
    exit 77
fi

debs=("$package_dir"/"$name"_*.deb)
if [[ ${#debs[@]} -ne 1 || ! -f ${debs[0]} ]]; then
    echo "FAIL: expected one $name package in $package_dir, found: ${debs[*]}"
    exit 1
fi

echo "== lintian $(lintian --version | awk '{ print $2 }') on ${debs[0]}"
# Info and pedantic tags are shown, to be read; only errors and warnings fail.
if ! lintian --fail-on error,warning --display-info --pedantic "${debs[0]}"; then
    echo "FAIL: lintian reports errors or warnings on ${debs[0]} (or could not check it)"
    exit 1
fi
echo "$name: lintian reports no error and no warning"
