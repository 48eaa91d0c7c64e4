#!/usr/bin/env bash
# Checks the manual page against the program's --help: every command has a subsection, and every
# option that a command's --help names is an entry (.TP) of that command's subsection.
# Usage: check_manpage.sh <orvex-dvd2mp4> <manual page source>
set -euo pipefail
program=$1 page=$2
status=0
fail() { echo "check_manpage.sh: $*" >&2; status=1; }

# The page's text without font changes, with \- as -.
plain=$(sed -e 's/\\f[BIRP]//g' -e 's/\\-/-/g' "$page")

options_in() { # the options that a help text names
  { grep -oE '(^|[][ |(,;])--?[a-z][a-z0-9-]*' || true; } | sed 's/^[^-]*//' | sort -u
}
section_of() { # the lines of the subsection ".SS <name> ..." up to the next heading
  awk -v name="$1" '/^\.S[HS] / { inside = ($1 == ".SS" && $2 == name) ; next } inside' <<<"$plain"
}
entries_of() { # the tag lines of a subsection's .TP entries
  awk 'tag { print; tag = 0 } /^\.TP/ { tag = 1 }'
}

help=$("$program" --help)
names=$(sed -n 's/^  orvex-dvd2mp4 \([a-z-]*\).*/\1/p' <<<"$help")
[ -n "$names" ] || fail "--help names no command"
for name in $names; do
  grep -q "^\.SS $name\( \|$\)" <<<"$plain" || { fail "no subsection for $name"; continue; }
  [[ $name == -* ]] && continue
  entries=$(section_of "$name" | entries_of | options_in)
  for option in $("$program" "$name" --help | options_in); do
    [ "$option" = --help ] && continue
    grep -qx -- "$option" <<<"$entries" || fail "$name: $option has no entry in the page"
  done
done
# Every option of the whole help appears in the page as it reads.
rendered=$(MANWIDTH=200 man -l "$page" 2>/dev/null)
for option in $(options_in <<<"$help"); do
  grep -q -- "$option\b" <<<"$rendered" || fail "$option does not appear in the page"
done
warnings=$(man --warnings -l "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "warnings: $warnings"
[ $status -eq 0 ] && echo "the manual page covers --help"
exit $status
