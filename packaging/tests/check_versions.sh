#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# check_versions.sh <packaging folder> <project version> <package version>
#                   <program:binary:name:version>...
#
# Every place a program's version is given names the same one: the latest release of its
# AppStream metainfo, the footer of its manual page (.TH), the line `<program> --version`
# prints ("<name> <version>") and the latest entry of the package's Debian changelog, which
# names each program with its version. That entry is for the package's version, whose upstream
# part is the project's version.
set -uo pipefail

packaging=$1
project_version=$2
package_version=$3
shift 3
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# expect <what> <actual> <expected>
expect() {
    [[ $2 == "$3" ]] || fail "$1 is '$2', not '$3'"
}

changelog=$packaging/debian/changelog
changelog_version=$(dpkg-parsechangelog -l "$changelog" -S Version)
# Its text on one line: a name and its version may be wrapped apart.
changes=" $(dpkg-parsechangelog -l "$changelog" -S Changes | tr -s '[:space:]' ' ') "
expect "the version of the changelog's latest entry" "$changelog_version" "$package_version"
# Debian's [epoch:]upstream[-revision]
upstream=${changelog_version#*:}
upstream=${upstream%-*}
expect "the upstream part of the package's version $changelog_version" "$upstream" \
    "$project_version"

for entry in "$@"; do
    IFS=: read -r program binary name version <<<"$entry"
    echo "== $program: $name $version"
    metainfo=$(echo "$packaging/$program"/*.metainfo.xml)
    release=$(xmllint --xpath 'string(/component/releases/release[1]/@version)' "$metainfo")
    expect "the latest release in $metainfo" "$release" "$version"

    page=$packaging/$program/$program.1
    footer=$(sed -nE 's/^\.TH [^ ]+ [^ ]+ [^ ]+ "([^"]*)".*/\1/p' "$page")
    expect "the footer of $page" "$footer" "$name $version"

    answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$binary" --version 2>&1)
    expect "$program --version" "$answer" "$name $version"

    [[ $changes =~ [[:space:]]"$name $version"[[:space:],\;] ]] ||
        fail "the latest entry of $changelog does not name $name $version"
done

if ((failures > 0)); then
    echo "$failures check(s) failed"
    exit 1
fi
echo "every file and every --version name the same version of each of the $# program(s)"
