#!/usr/bin/env bash
# install_test.sh BUILD_DIR: installs the suite into a temporary DESTDIR, under a prefix with a
# blank in it, and checks what a desktop finds there: each program's executable, menu entry,
# icon and metadata, and no path into the trees; then starts two installed programs from /,
# with an empty environment, and sees them keep running.
source "$(dirname "$0")/commun.sh"

prefix="/opt/exerciseurs de maths"
DESTDIR="$work/root" cmake --install "$build" --prefix "$prefix" --strip >"$work/install.log"
top="$work/root$prefix"

names=()
metainfo=()
while read -r name id; do
  names+=("$name")
  [ -x "$top/bin/$name" ] || fail "$name: no executable in bin/"

  entry="$top/share/applications/$id.desktop"
  [ -f "$entry" ] || fail "$name: no menu entry $id.desktop"
  if ! report=$(desktop-file-validate "$entry" 2>&1) || grep -qE ": (error|warning): " <<<"$report"; then
    fail "$name: desktop-file-validate: $report"
  fi
  for line in "Exec=\"$prefix/bin/$name\"" "Icon=$id" "Terminal=false" \
    "Categories=Education;Math;"; do
    grep -qxF "$line" "$entry" || fail "$name: $id.desktop has no line $line"
  done
  grep -qE "^Comment=.+" "$entry" || fail "$name: $id.desktop has no Comment"

  icon="$top/share/icons/hicolor/scalable/apps/$id.svg"
  grep -q "<svg" "$icon" 2>/dev/null || fail "$name: no icon $id.svg"

  metainfo+=("$top/share/metainfo/$id.metainfo.xml")
  grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "${metainfo[-1]}" ||
    fail "$name: its metadata launches no $id.desktop"
done <"$build/programmes/entries.txt"
[ ${#names[@]} -gt 0 ] || fail "no program recorded"

# bin/ holds the programs and nothing else; each icon has a colour of its own.
[ "$(ls "$top/bin")" = "$(printf '%s\n' "${names[@]}" | sort)" ] ||
  fail "bin/ holds $(ls "$top/bin" | tr '\n' ' ')"
colours=$(grep -ho '<rect [^>]*fill="#[0-9a-f]*"' "$top"/share/icons/hicolor/scalable/apps/*.svg |
  sort | uniq -d)
[ -z "$colours" ] || fail "icons share a colour: $colours"

appstreamcli validate --no-net "${metainfo[@]}" >"$work/appstream.log" 2>&1 ||
  fail "appstreamcli validate: $(cat "$work/appstream.log")"

# Nothing installed names the source or the build tree: an installed program needs neither.
if found=$(grep -rlF -e "$source_dir" -e "$build" "$work/root"); then
  fail "installed files name the trees: $found"
fi

# Two programs started from / with nothing of this shell's environment: each must still be
# running when the timeout stops it (status 124) rather than end on its own.
mkdir -m 700 "$work/runtime" "$work/home"
started=("${names[0]}" "${names[-1]}")
pids=()
for name in "${started[@]}"; do
  (cd / && exec env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
    QT_QPA_PLATFORM=offscreen timeout 3 "$top/bin/$name") &
  pids+=($!)
done
for i in "${!started[@]}"; do
  status=0
  wait "${pids[$i]}" || status=$?
  [ "$status" -eq 124 ] || fail "${started[$i]} ended with status $status instead of running"
done
echo "installed ${#names[@]} programs under $prefix"
