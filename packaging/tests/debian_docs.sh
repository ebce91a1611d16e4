# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by check_installed_tree.sh and check_deb.sh: the checks of the files a Debian package
# documents itself with, the manual pages, copyright, changelog and lintian overrides. Each
# check reports through the caller's fail().

# One maintainer: "Name <user@host.domain>", no comma (which would make it a list) and no quotes.
readonly SINGLE_MAINTAINER='^[^,<>"]+ <[^<>@ ]+@[^<>@ .]+(\.[^<>@ .]+)+>$'

# True when the file is compressed as Debian wants it (gzip -9n): best compression (extra flags
# 2), and neither the file's name nor its time in the header (flag FNAME clear, time 0), so
# that every build gives the same bytes.
gzip_9n() {
    local header
    header=$(od -An -tx1 -N10 "$1" | tr -d ' \n')
    [[ ${header:0:6} == 1f8b08 ]] || return 1
    (((16#${header:6:2} & 8) == 0)) || return 1
    [[ ${header:8:8} == 00000000 && ${header:16:2} == 02 ]]
}

# check_manual_page <page.1.gz> <program> <footer, "Name version">
# Compressed as Debian wants; man renders it without a warning; its whatis entry (the NAME
# line) is for the program; it has the sections a user looks for, and documents the options
# every program takes.
check_manual_page() {
    local page=$1 program=$2 footer=$3 warnings text whatis section
    gzip_9n "$page" || fail "$page is not compressed with gzip -9n"
    grep -qE "^\.TH ${program^^} 1 [0-9]{4}-[0-9]{2}-[0-9]{2} \"$footer\" " \
        <(gzip -dc "$page") || fail "$page is not headed .TH ${program^^} 1 <date> \"$footer\""
    warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
    [[ -z $warnings ]] || fail "man -l $page warns: $warnings"
    warnings=$(gzip -dc "$page" | groff -man -ww -z 2>&1)
    [[ -z $warnings ]] || fail "groff warns about $page: $warnings"
    whatis=$(lexgrog "$page" 2>&1)
    [[ $whatis == *"\"$program - "?*'"' ]] || fail "$page has no whatis entry for $program: $whatis"
    text=$(MANWIDTH=80 man -l "$page" 2>/dev/null)
    for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" FILES "SEE ALSO"; do
        grep -qx "$section" <<<"$text" || fail "$page has no section $section"
    done
    for option in "-h, --help" "-v, --version"; do
        grep -qxF -- "       $option" <<<"$text" || fail "$page does not document $option"
    done
}

# check_copyright <copyright file>
# Machine-readable (DEP-5): the format line first; every file paragraph names its licence, and
# every licence named has a stand-alone paragraph with its text. The code is under GPL-3+, the
# metainfo under CC0-1.0.
check_copyright() {
    local file=$1 named defined licence
    local format='Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/'
    [[ $(head -n 1 "$file") == "$format" ]] ||
        fail "$file does not start with the DEP-5 format line"
    named=$(awk 'BEGIN { RS = "" } /(^|\n)Files:/ {
                     if (match($0, /\nLicense: [^\n]+/))
                         print substr($0, RSTART + 10, RLENGTH - 10)
                     else print "(none)" }' "$file" | sort -u)
    defined=$(awk 'BEGIN { RS = "" } /^License: [^\n]+\n / {
                       split($0, lines, "\n"); print substr(lines[1], 10) }' "$file" | sort -u)
    [[ -n $named ]] || fail "$file has no Files paragraph"
    while read -r licence; do
        [[ -z $licence ]] && continue
        grep -qxF -- "$licence" <<<"$defined" ||
            fail "$file names the licence '$licence' without its text"
    done <<<"$named"
    awk 'BEGIN { RS = "" } /^Files: \*\n/ && /\nLicense: GPL-3\+(\n|$)/ { found = 1 }
         END { exit !found }' "$file" || fail "$file does not put all files under GPL-3+"
    awk 'BEGIN { RS = "" } /^Files: [^\n]*\.metainfo\.xml/ && /\nLicense: CC0-1\.0(\n|$)/ {
             found = 1 } END { exit !found }' "$file" ||
        fail "$file does not put the metainfo under CC0-1.0"
}

# changelog_field <changelog.Debian.gz> <field>: the field of its latest entry.
changelog_field() {
    gzip -dc "$1" | dpkg-parsechangelog -l - -S "$2" 2>/dev/null
}

# check_changelog <changelog.Debian.gz> <package>
# Compressed as Debian wants; its latest entry parses and is for this package, with a version,
# a distribution, one maintainer and a date.
check_changelog() {
    local file=$1 package=$2 field
    gzip_9n "$file" || fail "$file is not compressed with gzip -9n"
    [[ $(changelog_field "$file" Source) == "$package" ]] ||
        fail "the latest entry of $file is not for $package"
    for field in Version Distribution Date; do
        [[ -n $(changelog_field "$file" "$field") ]] ||
            fail "the latest entry of $file has no $field"
    done
    [[ $(changelog_field "$file" Maintainer) =~ $SINGLE_MAINTAINER ]] ||
        fail "the latest entry of $file is not signed by one maintainer:" \
            "$(changelog_field "$file" Maintainer)"
}

# check_lintian_overrides <overrides file> <package>
# Each override is for this package and follows a comment giving its reason.
check_lintian_overrides() {
    local file=$1 package=$2 previous="" line
    while IFS= read -r line; do
        if [[ -n $line && $line != '#'* ]]; then
            [[ $line == "$package: "?* ]] || fail "$file: '$line' is not an override for $package"
            [[ $previous == '#'?* ]] || fail "$file: '$line' gives no reason in a comment above it"
        fi
        previous=$line
    done <"$file"
}
