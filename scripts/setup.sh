#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages needed to build, run and test Kurvex, Lottavo and Quorvel.
# Only missing packages are installed; when everything is present this returns at once.
set -euo pipefail

packages=(
    # toolchain and build
    cmake
    g++
    ninja-build
    pkg-config
    # Qt 6 Widgets (libgl-dev: OpenGL headers Qt6Gui's CMake package looks for)
    qt6-base-dev
    libgl-dev
    # fontconfig, which each program starts reading on a second thread while Qt starts
    libfontconfig-dev
    # tests and benchmarks
    libgtest-dev
    libgmock-dev
    libbenchmark-dev
    # benchmark comparison only: the grapher's scan beside muparser's, never linked into a program
    libmuparser-dev
    # fuzzing: clang with the libFuzzer and sanitizer runtimes
    clang
    libclang-rt-14-dev
    clang-format
    # fonts: DejaVu sans/serif/mono, Comic Neue for the drill
    fonts-dejavu-core
    fonts-comic-neue
    # Liberation Mono, metric-compatible with the monospace face the generator dialog is laid out in
    fonts-liberation2
    # a locale with a decimal comma, for the tests of number texts
    locales
    # packaging: the icons' PNGs are rendered from their SVGs at build time (Qt SVG);
    # dpkg-shlibdeps fills in the .deb's library dependencies
    # (Qt SVG also lets Kurvex save its picture as SVG; its printing is in qt6-base-dev)
    qt6-svg-dev
    dpkg-dev
    # validators of the desktop entries and AppStream metainfo
    desktop-file-utils
    appstream
    # packaging checks: lintian holds the .deb to Debian's rules; man-db (groff) renders the
    # manual pages
    lintian
    man-db
    # xmllint reads the metainfo's release for the check that every file gives one version
    libxml2-utils
    # end-to-end tests: a real X server, synthetic input, the clipboard
    xvfb
    xdotool
    xclip
    # the start-up and command-line benchmarks (scripts/startup_bench.sh,
    # scripts/command_line_bench.sh) time their runs with hyperfine
    hyperfine
)

if ! command -v dpkg-query >/dev/null 2>&1; then
    echo "setup.sh: dpkg-query not found; this script expects Debian 12 (bookworm)." >&2
    exit 1
fi

# One query for every package: scripts/run.sh calls this before each start, which should not
# wait for a query per package. A package dpkg does not know is left out of its answer.
declare -A installed=()
while read -r pkg status; do
    [[ $status == "install ok installed" ]] && installed[$pkg]=1
done < <(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for pkg in "${packages[@]}"; do
    [[ -n ${installed[$pkg]:-} ]] || missing+=("$pkg")
done

# The list is read whole before it is searched: grep -q stops at the first match, and a writer
# still writing into the pipe would be ended by SIGPIPE, which pipefail makes the status.
has_test_locale() {
    local locales
    locales=$(locale -a 2>/dev/null) || return 1
    grep -qix 'de_DE.utf8' <<<"$locales"
}

if ((${#missing[@]} == 0)) && has_test_locale; then
    exit 0
fi

as_root=()
if ((EUID != 0)); then
    if command -v sudo >/dev/null 2>&1; then
        as_root=(sudo)
    else
        echo "setup.sh: this is not root and sudo is not available; as root, run:" >&2
        ((${#missing[@]} > 0)) &&
            echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
        echo "  localedef -i de_DE -f UTF-8 de_DE.UTF-8" >&2
        exit 1
    fi
fi

if ((${#missing[@]} > 0)); then
    echo "setup.sh: installing missing packages: ${missing[*]}"
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The tests read and write numbers under a desktop locale whose decimal separator is a comma.
if ! has_test_locale; then
    echo "setup.sh: generating the de_DE.UTF-8 locale"
    "${as_root[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
