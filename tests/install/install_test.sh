#!/usr/bin/env bash
# install_test.sh BUILD_DIR: installs the suite stripped into a temporary DESTDIR, under a prefix
# with a blank in it, and checks what a desktop and a terminal find there: each program's
# executable, menu entry, icon, metadata and manual page, and no path into the trees; then the
# programs' command line, and two installed programs started from /, with an empty environment,
# which keep running; and last the README's uninstall, after a second install over the first,
# which leaves the prefix as it was.
source "$(dirname "$0")/commun.sh"

prefix="/opt/exerciseurs de maths"
top="$work/root$prefix"
# What the prefix held before: a directory the install writes into, one of its parents, and
# a file of another program's.
mkdir -p "$top/bin" "$top/share/man"
touch "$top/bin/autre"
(cd "$work/root" && find . | sort) >"$work/before"
# The install, by a user whose umask lets no one else read.
install_suite() {
  (umask 077 && DESTDIR="$work/root" cmake --install "$build" --prefix "$prefix" --strip) \
    >"$work/install.log" 2>&1 || fail "install: $(cat "$work/install.log")"
  cp "$build/install_manifest.txt" "$work/manifest"
}
install_suite
unreadable=$(find "$top" \( ! -perm -o+r -o -type d ! -perm -o+x \) -print)
[ -z "$unreadable" ] || fail "installed, but not for every user: $unreadable"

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

  # The icon is the program's own file, from the folder that records it.
  icon="$top/share/icons/hicolor/scalable/apps/$id.svg"
  cmp -s "$icon" "$(ls "$source_dir"/programs/*/"$name.svg")" ||
    fail "$name: $id.svg is not its folder's $name.svg"
  # Its drawings for small sizes, where it has them, each at its own size.
  folder=$(dirname "$(ls "$source_dir"/programs/*/"$name.svg")")
  for size in 16 22 24; do
    small=$folder/$name-$size.svg
    [ -f "$small" ] || continue
    cmp -s "$top/share/icons/hicolor/${size}x$size/apps/$id.svg" "$small" ||
      fail "$name: hicolor/${size}x$size/apps/$id.svg is not its folder's $name-$size.svg"
  done
  [ -f "$top/share/man/man1/$name.1.gz" ] || fail "$name: no manual page"

  metainfo+=("$top/share/metainfo/$id.metainfo.xml")
  grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "${metainfo[-1]}" ||
    fail "$name: its metadata launches no $id.desktop"
done <"$build/programmes/entries.txt"
[ ${#names[@]} -gt 0 ] || fail "no program recorded"

# bin/ holds the programs and the other program's file, the programs stripped of their symbols
# and of the compiler's note.
[ "$(ls "$top/bin")" = "$(printf '%s\n' "${names[@]}" autre | sort)" ] ||
  fail "bin/ holds $(ls "$top/bin" | tr '\n' ' ')"
for name in "${names[@]}"; do
  if kept=$(objdump -h "$top/bin/$name" | awk '{ print $2 }' | grep -xE '\.(symtab|comment)'); then
    fail "$name keeps its $kept"
  fi
done

appstreamcli validate --no-net "${metainfo[@]}" >"$work/appstream.log" 2>&1 ||
  fail "appstreamcli validate: $(cat "$work/appstream.log")"

# Nothing installed names the source or the build tree: an installed program needs neither.
if found=$(grep -rlF -e "$source_dir" -e "$build" "$work/root"); then
  fail "installed files name the trees: $found"
fi

mkdir -m 700 "$work/runtime" "$work/home"

# The command line, with no display to open (DISPLAY unset, or :999 where no X server answers):
# --help, -h and --version print and end; an unknown argument ends with status 2 and the usage;
# and a plain start ends with status 1 and one line, where Qt would abort. Each row: arguments,
# DISPLAY, status, the stream that speaks, what it says (NAME: the program), its lines if fixed.
rows=(
  "--version||0|out|^NAME \(Exerciseurs de mathématiques\) [0-9][0-9A-Za-z.+~]*$|1"
  "--help|:999|0|out|^Usage : NAME |"
  "-h||0|out|--version|"
  "--couleur rouge|:999|2|err|^NAME : argument inconnu : « --couleur »$|"
  "||1|err|^NAME : .*DISPLAY|1"
  "|:999|1|err|^NAME : .*« :999 »|1"
)
for name in "${names[@]}"; do
  for row in "${rows[@]}"; do
    IFS='|' read -r arguments display expected stream pattern lines <<<"$row"
    pattern=${pattern//NAME/$name}
    status=0
    # shellcheck disable=SC2086
    env -i PATH=/usr/bin:/bin HOME="$work/home" ${display:+DISPLAY=$display} \
      timeout 10 "$top/bin/$name" $arguments >"$work/out" 2>"$work/err" || status=$?
    said=$(cat "$work/$stream")
    [ "$status" -eq "$expected" ] || fail "$name $arguments (DISPLAY=$display): status $status: $said"
    grep -qE -- "$pattern" "$work/$stream" || fail "$name $arguments: no $pattern in: $said"
    silent=err
    [ "$stream" = out ] || silent=out
    [ ! -s "$work/$silent" ] || fail "$name $arguments: std$silent: $(cat "$work/$silent")"
    if [ -n "$lines" ] && [ "$(wc -l <"$work/$stream")" -ne "$lines" ]; then
      fail "$name $arguments: not $lines line(s): $said"
    fi
  done
done

# Two programs started from / with nothing of this shell's environment, one told its platform by
# Qt's own argument: each must still be running when the timeout stops it (status 124) rather
# than end on its own.
started=("${names[0]}" "${names[-1]}")
variables=("QT_QPA_PLATFORM=offscreen" "")
arguments=("" "-platform offscreen")
pids=()
for i in "${!started[@]}"; do
  # shellcheck disable=SC2086
  (cd / && exec env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
    ${variables[$i]} timeout 3 "$top/bin/${started[$i]}" ${arguments[$i]}) &
  pids+=($!)
done
for i in "${!started[@]}"; do
  status=0
  wait "${pids[$i]}" || status=$?
  [ "$status" -eq 124 ] || fail "${started[$i]} ended with status $status instead of running"
done
# The uninstall, after an install over the first: the files go, and the directories the first
# install made, and nothing else.
install_suite
# The manifest names the files where they are installed, without the DESTDIR.
sed "s|^|$work/root|" "$work/manifest" | xargs -d '\n' rm -df || fail "the uninstall failed"
(cd "$work/root" && find . | sort) >"$work/after"
left=$(diff "$work/before" "$work/after") || fail "the uninstall leaves the prefix changed: $left"
echo "installed ${#names[@]} programs under $prefix, and uninstalled them"
