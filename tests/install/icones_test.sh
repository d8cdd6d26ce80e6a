#!/usr/bin/env bash
# icones_test.sh SOURCE_DIR [SHEET.png]: checks the icons of each program that an add_programme
# line records: programs/<folder>/<name>.svg, drawn for every size, and beside it <name>-16.svg,
# <name>-22.svg and <name>-24.svg, each drawn on the whole pixels of a canvas of its size, which
# every program needs: scaled to 16, 22 or 24 px, any other drawing blurs its sign. Each must draw
# its sign with shapes alone (no text, font, image or script: a desktop may have none of the
# fonts) and render without a word on stderr and without a font lookup; icones_test.py then
# checks their colours, that each stands out on a dark and on a light panel, that each sign keeps
# whole pixels at 16 px and that the 22 and 24 px drawings have next to no blended pixels. With
# SHEET, it also draws the icons at 16, 22, 24, 32 and 48 px on both panels into that PNG, to
# look at.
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

# The small sizes a program has a drawing for, each on a canvas of that size.
small_sizes=(16 22 24)

# A small drawing is installed under its program's name: one named after no program of its
# folder would never be.
for size in "${small_sizes[@]}"; do
  for small in "$source_dir"/programs/*/*-"$size".svg; do
    [ -e "$small" ] || continue
    owner=$(basename "$small" "-$size.svg")
    folder=$(dirname "$small")
    found=0
    for i in "${!names[@]}"; do
      [ "${names[$i]}" != "$owner" ] || [ "${folders[$i]}" != "$folder" ] || found=1
    done
    [ $found -eq 1 ] || fail "${small#"$source_dir"/}: no program $owner recorded in its folder"
  done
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

# The sizes the helper reads: 256 px for the colours, the others for the edges and the sheet,
# and eight times a small drawing's size for the pixels it should fill.
checked=()
for i in "${!names[@]}"; do
  name=${names[$i]}
  icon=${folders[$i]}/$name.svg
  if [ ! -f "$icon" ]; then
    fail "$name: no icon ${icon#"$source_dir"/}"
    continue
  fi
  check_svg "$name" "$icon" 16 22 24 32 48 256 || continue
  complete=1
  for size in "${small_sizes[@]}"; do
    small=${folders[$i]}/$name-$size.svg
    if [ ! -f "$small" ]; then
      fail "$name: no drawing ${small#"$source_dir"/} for $size px"
      complete=0
      continue
    fi
    # Its strokes and edges sit on whole pixels at its size only if it is drawn on a canvas of it.
    canvas="width=\"$size\" height=\"$size\" viewBox=\"0 0 $size $size\""
    grep -qE "<svg[^>]* $canvas" <<<"$(tr '\n' ' ' <"$small")" ||
      fail "$name: ${small#"$source_dir"/} is not drawn on a $size px canvas ($canvas)"
    check_svg "$name-$size" "$small" "$size" $((size * 8)) 256 || complete=0
  done
  [ $complete -eq 0 ] || checked+=("$name")
done

# Debian's own python, which has python3-pil, whatever python3 comes first in PATH.
if [ ${#checked[@]} -gt 0 ]; then
  /usr/bin/python3 "$(dirname "$0")/icones_test.py" "$work" "$sheet" "${checked[@]}" || failed=1
fi

[ $failed -eq 0 ] || exit 1
echo "${#names[@]} icons checked"
