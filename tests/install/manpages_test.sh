#!/usr/bin/env bash
# manpages_test.sh BUILD_DIR: reads each program's manual page as built, the way a French reader
# meets it: rendered at every width a terminal gives man (MANWIDTH 50 to 130, and groff's own
# line lengths over the same range), no line starts with : ; ! ? » or ends with « (French puts
# an unbreakable space there), and one space follows a sentence as any word; man shows the same
# text with no warning; and each page's name line names the suite, so that apropos lists every
# program under its name.
source "$(dirname "$0")/commun.sh"
export LC_ALL=C.UTF-8
suite="Exerciseurs de mathématiques"

names=()
while read -r name _; do names+=("$name"); done <"$build/programmes/entries.txt"
[ ${#names[@]} -gt 0 ] || fail "no program recorded"

mkdir -p "$work/man/man1"
for name in "${names[@]}"; do
  page="$build/programmes/man/$name.1.gz"
  [ -f "$page" ] || fail "$name: no manual page $page"
  cp "$page" "$work/man/man1/"
  zcat "$page" | preconv >"$work/$name.roff"

  # Every line length at once, in one troff run: man gives 39/40 of MANWIDTH, so 48 to 130
  # holds both MANWIDTH 50 to 130 and line lengths 50 to 130. A line "@@@ N" ends width N.
  for width in $(seq 48 130); do
    printf '.nr LL %sn\n.nr LT %sn\n.so %s\n.br\n@@@ %s\n.br\n' "$width" "$width" \
      "$work/$name.roff" "$width"
  done >"$work/widths.roff"
  troff -man -Tutf8 -rcR=1 "$work/widths.roff" 2>"$work/troff.log" | grotty -cbou >"$work/$name.txt"
  [ ! -s "$work/troff.log" ] || fail "$name: troff: $(cat "$work/troff.log")"
  [ "$(grep -c '@@@ ' "$work/$name.txt")" -eq 83 ] || fail "$name: not rendered at 83 widths"
  # The breaks French typography forbids, and a sentence followed by two spaces (alternations,
  # not brackets, for the two bytes of « and »; the header and footer lines are left out).
  bad=$(awk '
    function labelled(lines, width,   out, n, i, line) {
      n = split(lines, line, "\n")
      for (i = 1; i < n; i++) out = out "width " width ": " line[i] "\n"
      return out
    }
    /@@@ [0-9]+$/ { printf "%s", labelled(pending, $NF); pending = ""; next }
    /^[[:space:]]*([:;!?]|»)/ || /«[[:space:]]*$/ ||
      (/[^[:space:]]([.!?]|»)  +[^[:space:]]/ && !/^[^[:space:]]/) { pending = pending $0 "\n" }
  ' "$work/$name.txt")
  [ -z "$bad" ] || fail "man $name breaks a line where French does not, or spaces a sentence twice:
$(head -5 <<<"$bad")"

  # man shows that rendering (MANWIDTH=80: 78 columns), with no warning.
  MANWIDTH=80 man --warnings -l "$page" >"$work/man.txt" 2>"$work/man.log"
  [ ! -s "$work/man.log" ] || fail "man $name: $(cat "$work/man.log")"
  awk '/@@@ 77$/ { on = 1; next } /@@@ 78$/ { on = 0 } on' "$work/$name.txt" >"$work/at78.txt"
  diff <(grep -v '^[[:space:]]*$' "$work/man.txt" | sed '$d') \
    <(grep -v '^[[:space:]]*$' "$work/at78.txt") >"$work/diff.txt" ||
    fail "man $name at 80 columns differs from troff at 78: $(head -20 "$work/diff.txt")"

  # The name line, as mandb reads it: the topic and the suite.
  whatis=$(lexgrog "$page" | sed -nE 's/^[^:]+: "(.*)"$/\1/p')
  [[ "$whatis" == "$name - "*"($suite)" ]] || fail "$name: its name line reads: $whatis"
done

# apropos finds the suite's programs by its name, and nothing else.
mandb -q "$work/man" >"$work/mandb.log" 2>&1 || fail "mandb: $(cat "$work/mandb.log")"
found=$(apropos -M "$work/man" exerciseurs | awk '{ print $1 }' | sort)
[ "$found" = "$(printf '%s\n' "${names[@]}" | sort)" ] ||
  fail "apropos exerciseurs lists: $(tr '\n' ' ' <<<"$found")"
echo "${#names[@]} manual pages checked at 83 widths"
