#!/usr/bin/env bash
# The manual page is read by groff without a warning, and holds its sections.
#   man_page_test.sh PAGE
set -euo pipefail
page="$1"
warnings="$(groff -man -ww -z -Tutf8 "$page" 2>&1)"
[[ -z "$warnings" ]] || { echo "$warnings"; exit 1; }
text="$(groff -man -Tutf8 -P-c "$page" 2>/dev/null | sed 's/.\x08//g')"
for section in NAME SYNOPSIS DESCRIPTION OPTIONS FILES ENVIRONMENT "EXIT STATUS"; do
    grep -qx "$section" <<<"$text" || { echo "no section $section"; exit 1; }
done
