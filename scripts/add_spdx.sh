#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Adds the SPDX licence line to the top comment of each file given, or of every tracked file:
#   scripts/add_spdx.sh [file...]
# GPL-3.0-or-later everywhere except the AppStream metainfo, whose metadata is CC0-1.0. A file
# that already names its licence is left alone, so the script can run again at any time. Only
# the one line is added: after a shebang or an XML declaration, otherwise as the first line.
# Fuzz corpora and files without a comment syntax (README.md, pictures) are skipped.
set -euo pipefail

if (($# > 0)); then
    files=("$@")
else
    cd "$(dirname "${BASH_SOURCE[0]}")/.."
    mapfile -t files < <(git ls-files)
fi

# The comment line for a file, empty when it takes none.
comment_for() {
    local file=$1 name=${1##*/}
    case $file in
        *corpus/*) return ;;
    esac
    case $name in
        *.metainfo.xml) echo '<!-- SPDX-License-Identifier: CC0-1.0 -->' ;;
        *.svg) echo '<!-- SPDX-License-Identifier: GPL-3.0-or-later -->' ;;
        *.cpp | *.h) echo '// SPDX-License-Identifier: GPL-3.0-or-later' ;;
        *.[1-8]) echo '.\" SPDX-License-Identifier: GPL-3.0-or-later' ;;
        CMakeLists.txt | *.cmake | *.sh | *.desktop | .gitignore | .clang-format | run | \
            lintian-overrides)
            echo '# SPDX-License-Identifier: GPL-3.0-or-later' ;;
    esac
}

for file in "${files[@]}"; do
    [[ -f $file ]] || continue
    if [[ -s $file ]] && ! grep -Iq . "$file"; then
        echo "skipped (binary): $file"
        continue
    fi
    line=$(comment_for "$file")
    if [[ -z $line ]]; then
        echo "skipped (data, or no comment syntax): $file"
        continue
    fi
    if grep -q 'SPDX-License-Identifier:' <<<"$(head -n 5 "$file")"; then
        continue
    fi
    first=$(head -n 1 "$file")
    escaped=${line//\\/\\\\} # sed reads backslashes in the text it adds as escapes
    if [[ $first == '#!'* || $first == '<?xml'* ]]; then
        sed -i "1a\\$escaped" "$file"
    elif [[ -s $file ]]; then
        sed -i "1i\\$escaped" "$file"
    else
        echo "$line" >"$file"
    fi
    echo "added: $file"
done
