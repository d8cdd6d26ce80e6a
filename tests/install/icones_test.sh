#!/usr/bin/env bash
# icones_test.sh SOURCE_DIR [SHEET.png]: checks the icons of each program that an add_programme
# line records: programs/<folder>/<name>.svg, drawn for every size, and <name>-16.svg beside it,
# drawn on whole pixels of a 16 px canvas for 16 to 24 px, which every program needs: scaled down
# to 16 px, any larger drawing blurs its sign. Each must draw its sign with shapes alone (no
# text, font, image or script: a desktop may have none of the fonts) and render without a word on
# stderr and without a font lookup; icones_test.py then checks their colours, that each stands
# out on a dark and on a light panel, and that each sign keeps whole pixels at 16 px. With SHEET,
# it also draws the icons at 16, 24, 32 and 48 px on both panels into that PNG, to look at.
set -euo pipefail
source_dir=$(cd "$1" && pwd)
sheet=${2:+$(realpath -m "$2")}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
  echo "FAIL: $*" >&2
  failed=1
}

names=()
folders=()
for list in "$source_dir"/programs/*/CMakeLists.txt; do
  folder=$(dirname "$list")
  records=$(sed -nE 's/^[[:space:]]*add_programme\([[:space:]]*([A-Za-z0-9_]+).*/\1/p' "$list")
  for name in $records; do
    names+=("$name")
    folders+=("$folder")
  done
done
[ ${#names[@]} -gt 0 ] || { fail "no add_programme record under $source_dir/programs"; exit 1; }

# A small drawing is installed under its program's name: one named after no program of its
# folder would never be.
for small in "$source_dir"/programs/*/*-16.svg; do
  [ -e "$small" ] || continue
  owner=$(basename "$small" -16.svg)
  folder=$(dirname "$small")
  found=0
  for i in "${!names[@]}"; do
    [ "${names[$i]}" != "$owner" ] || [ "${folders[$i]}" != "$folder" ] || found=1
  done
  [ $found -eq 1 ] || fail "${small#"$source_dir"/}: no program $owner recorded in its folder"
done

# What needs a font, a file beside the icon or a script engine: any element of text, a font
# named, an image or a link to anything but a part of the icon itself.
forbidden='<([a-z]+:)?(text|tspan|textPath|font|font-face|image|script|foreignObject)[[:space:]/>]'
forbidden+='|font-family|font:|@font-face|href="[^#][^"]*"'

# check_svg LABEL FILE SIZES...: the file's form, then one rendering at each size, as
# $work/LABEL-SIZE.png. Returns 1 if a rendering failed.
check_svg() {
  local label=$1 icon=$2 ok=0 svg found attribute size png
  shift 2
  # The whole file on one line, so that a tag or attribute split over lines is still seen.
  svg=$(tr '\n' ' ' <"$icon")
  for attribute in width height viewBox; do
    grep -qE "<svg[^>]* $attribute=\"[^\"]+\"" <<<"$svg" ||
      fail "$label: its <svg> has no $attribute"
  done
  found=$(grep -oiE "$forbidden" <<<"$svg" | sed -E 's/[[:space:]/>]$//' | sort -u | tr '\n' ' ' ||
    true)
  [ -z "$found" ] || fail "$label: holds $found(a sign must be drawn with shapes alone)"
  for size in "$@"; do
    png="$work/$label-$size.png"
    # Fontconfig prints every font it matches on stdout under FC_DEBUG=1: an icon drawn with
    # shapes alone prints nothing.
    if ! FC_DEBUG=1 rsvg-convert -w "$size" -h "$size" -o "$png" "$icon" >"$work/fonts" \
      2>"$work/err"; then
      fail "$label: rsvg-convert at $size px: $(cat "$work/err")"
      ok=1
      continue
    fi
    [ ! -s "$work/err" ] || fail "$label: rsvg-convert at $size px says: $(cat "$work/err")"
    [ ! -s "$work/fonts" ] || fail "$label: rendering at $size px looks up a font"
  done
  return $ok
}

# The sizes the helper reads: 256 px for the colours, the others for the edges and the sheet.
checked=()
for i in "${!names[@]}"; do
  name=${names[$i]}
  icon=${folders[$i]}/$name.svg
  small=${folders[$i]}/$name-16.svg
  if [ ! -f "$icon" ]; then
    fail "$name: no icon ${icon#"$source_dir"/}"
    continue
  fi
  check_svg "$name" "$icon" 16 22 24 32 48 256 || continue
  if [ ! -f "$small" ]; then
    fail "$name: no small drawing ${small#"$source_dir"/} for 16 to 24 px"
    continue
  fi
  # Its strokes and edges sit on whole pixels of a 16 px canvas only if it is drawn on one.
  grep -qE '<svg[^>]* width="16" height="16" viewBox="0 0 16 16"' <<<"$(tr '\n' ' ' <"$small")" ||
    fail "$name: ${small#"$source_dir"/} is not drawn on a 16 px canvas" \
      '(width="16" height="16" viewBox="0 0 16 16")'
  check_svg "$name-16" "$small" 16 22 24 256 || continue
  checked+=("$name")
done

# Debian's own python, which has python3-pil, whatever python3 comes first in PATH.
if [ ${#checked[@]} -gt 0 ]; then
  /usr/bin/python3 "$(dirname "$0")/icones_test.py" "$work" "$sheet" "${checked[@]}" || failed=1
fi

[ $failed -eq 0 ] || exit 1
echo "${#names[@]} icons checked"
