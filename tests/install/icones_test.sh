#!/usr/bin/env bash
# icones_test.sh SOURCE_DIR: checks the icon of each program that an add_programme line records,
# programs/<folder>/<name>.svg. It must draw its sign with shapes alone (no text, font, image or
# script: a desktop may have none of the fonts), render at 16 and 256 px with rsvg-convert
# without a word on stderr and without a font lookup, and its two main colours, the ground and
# the sign, must reach a contrast ratio of 4.5:1. No two programs share a ground colour.
set -euo pipefail
source_dir=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
  echo "FAIL: $*" >&2
  failed=1
}

names=()
icons=()
for list in "$source_dir"/programs/*/CMakeLists.txt; do
  folder=$(dirname "$list")
  records=$(sed -nE 's/^[[:space:]]*add_programme\([[:space:]]*([A-Za-z0-9_]+).*/\1/p' "$list")
  for name in $records; do
    names+=("$name")
    icons+=("$folder/$name.svg")
  done
done
[ ${#names[@]} -gt 0 ] || { fail "no add_programme record under $source_dir/programs"; exit 1; }

# What needs a font, a file beside the icon or a script engine: any element of text, a font
# named, an image or a link to anything but a part of the icon itself.
forbidden='<([a-z]+:)?(text|tspan|textPath|font|font-face|image|script|foreignObject)[[:space:]/>]'
forbidden+='|font-family|font:|@font-face|href="[^#][^"]*"'

rendered=()
for i in "${!names[@]}"; do
  name=${names[$i]}
  icon=${icons[$i]}
  if [ ! -f "$icon" ]; then
    fail "$name: no icon ${icon#"$source_dir"/}"
    continue
  fi
  # The whole file on one line, so that a tag or attribute split over lines is still seen.
  svg=$(tr '\n' ' ' <"$icon")
  for attribute in width height viewBox; do
    grep -qE "<svg[^>]* $attribute=\"[^\"]+\"" <<<"$svg" ||
      fail "$name: its <svg> has no $attribute"
  done
  found=$(grep -oiE "$forbidden" <<<"$svg" | sed -E 's/[[:space:]/>]$//' | sort -u | tr '\n' ' ' ||
    true)
  [ -z "$found" ] || fail "$name: holds $found(a sign must be drawn with shapes alone)"

  ok=1
  for size in 16 256; do
    png="$work/$name-$size.png"
    # Fontconfig prints every font it matches on stdout under FC_DEBUG=1: an icon drawn with
    # shapes alone prints nothing.
    if ! FC_DEBUG=1 rsvg-convert -w "$size" -h "$size" -o "$png" "$icon" >"$work/fonts" \
      2>"$work/err"; then
      fail "$name: rsvg-convert at $size px: $(cat "$work/err")"
      ok=0
      continue
    fi
    [ ! -s "$work/err" ] || fail "$name: rsvg-convert at $size px says: $(cat "$work/err")"
    [ ! -s "$work/fonts" ] || fail "$name: rendering at $size px looks up a font"
  done
  [ $ok -eq 0 ] || rendered+=("$name" "$work/$name-256.png")
done

# The two main colours are the two commonest opaque colours of the 256 px rendering: the ground,
# which must cover 40 % of the canvas at least, and the sign; edges smoothed into other shades and
# small accents count for neither. Debian's own python, which has python3-pil, whatever python3
# comes first in PATH.
if [ ${#rendered[@]} -gt 0 ]; then
  /usr/bin/python3 - "${rendered[@]}" <<'EOF' || failed=1
import sys
from collections import Counter
from PIL import Image

def luminance(rgb):
    def channel(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b

def contrast(a, b):
    light, dark = sorted((luminance(a), luminance(b)), reverse=True)
    return (light + 0.05) / (dark + 0.05)

def hex_colour(rgb):
    return "#%02x%02x%02x" % rgb

failed = False
def fail(message):
    global failed
    print("FAIL: " + message, file=sys.stderr)
    failed = True

grounds = {}
args = sys.argv[1:]
for name, path in zip(args[::2], args[1::2]):
    image = Image.open(path).convert("RGBA")
    counts = Counter(rgba[:3] for rgba in image.getdata() if rgba[3] == 255)
    main = counts.most_common(2)
    if len(main) < 2:
        fail(f"{name}: {len(main)} opaque colour, no sign on a ground")
        continue
    (ground, ground_count), (sign, _) = main
    share = ground_count / (image.width * image.height)
    ratio = contrast(ground, sign)
    print(f"{name}: ground {hex_colour(ground)} ({share:.0%}), sign {hex_colour(sign)}, "
          f"contrast {ratio:.2f}")
    if share < 0.4:
        fail(f"{name}: its commonest colour {hex_colour(ground)} covers {share:.0%} of the "
             "canvas, no ground")
    if ratio < 4.5:
        fail(f"{name}: ground {hex_colour(ground)} and sign {hex_colour(sign)} have a contrast "
             f"of {ratio:.2f}, under 4.5")
    if ground in grounds:
        fail(f"{name}: same ground {hex_colour(ground)} as {grounds[ground]}")
    grounds.setdefault(ground, name)
sys.exit(1 if failed else 0)
EOF
fi

[ $failed -eq 0 ] || exit 1
echo "${#names[@]} icons checked"
