#!/usr/bin/env bash
# reproducible_test.sh BUILD_DIR: two packages of one commit, built as the README builds one but
# in two folders, one after the other, the second by a packer of another umask (002, where the
# first has 022), time zone and locale, with its build tree outside its sources, are the same
# byte for byte. The commit holds the tree as git sees it, uncommitted changes included. On a
# difference it names the members and files that differ, and the ar headers. The first build's
# directory, before and after cpack run in it, and its unstripped programs are the sizes the
# README gives.
source "$(dirname "$0")/commun.sh"
unset GIT_DIR GIT_WORK_TREE GIT_INDEX_FILE SOURCE_DATE_EPOCH
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-3}
umask 022
export TZ=UTC LC_ALL=C
# The second packer's locale: French where the machine has it.
locale=$(locale -a | grep -ixm1 'fr_FR\.utf-\?8' || echo C.UTF-8)

first="$work/one/exerciseurs"
second="$work/a-second-folder/src"
mkdir -p "$first"
git -c safe.directory='*' -C "$source_dir" ls-files -z -co --exclude-standard >"$work/files" ||
  fail "git does not list $source_dir"
tar -C "$source_dir" --null -T "$work/files" --ignore-failed-read -cf - 2>/dev/null |
  tar -C "$first" -xf -
git -C "$first" init -q
git -C "$first" add -A
git -C "$first" -c user.name=Test -c user.email=test@example.org commit -q -m "one commit"
(umask 002 && git clone -q "$first" "$second")

# files_size DIR: the bytes of the files under DIR, whatever the file system's blocks.
files_size() { find "$1" -type f -printf '%s\n' | awk '{ sum += $1 } END { print sum + 0 }'; }
# package SOURCE BUILD [OUT]: configures, builds and packages SOURCE as the README says, the
# package in OUT if given, else in BUILD; the first measures BUILD before and after cpack.
package() {
  cmake -S "$1" -B "$2" -G Ninja -DEXERCISEURS_TESTS=OFF >"$work/configure.log" 2>&1 ||
    fail "configure $1: $(cat "$work/configure.log")"
  cmake --build "$2" >"$work/build.log" 2>&1 || fail "build $1: $(tail -20 "$work/build.log")"
  if [ $# -eq 2 ]; then built=$(files_size "$2"); fi
  (cd "$2" && cpack -G DEB ${3:+-B "$3"}) >"$work/cpack.log" 2>&1 ||
    fail "cpack: $(cat "$work/cpack.log")"
  if [ $# -eq 2 ]; then packed=$(files_size "$2"); fi
}
made="$first/build-paquet"
package "$first" "$made"
(umask 002 && TZ=Pacific/Auckland LC_ALL=$locale package "$second" "$work/elsewhere/build" \
  "$work/out2")
debs=("$made"/*.deb "$work"/out2/*.deb)
[ ${#debs[@]} -eq 2 ] || fail "cpack made ${debs[*]}"
sums=$(sha256sum "${debs[@]}" | awk '{ print $1 }' | uniq)
if [ "$(wc -l <<<"$sums")" -ne 1 ]; then
  differences=""
  for i in 0 1; do
    mkdir "$work/deb$i"
    (cd "$work/deb$i" && ar x "${debs[$i]}" && mkdir data &&
      tar -C data -xf data.tar.* && dpkg-deb -e "${debs[$i]}" control) || true
  done
  for member in debian-binary control.tar.gz data.tar.gz data.tar.xz data.tar.zst; do
    if [ -e "$work/deb0/$member" ] && ! cmp -s "$work/deb0/$member" "$work/deb1/$member"; then
      differences+=" $member"
    fi
  done
  files=$(diff -rq "$work/deb0/data" "$work/deb1/data" 2>&1 | head -20 || true)
  listing=$(diff <(tar -tvf "$work"/deb0/data.tar.*) <(tar -tvf "$work"/deb1/data.tar.*) |
    head -20 || true)
  headers=$(diff <(ar tvO "${debs[0]}") <(ar tvO "${debs[1]}") || true)
  fail "two packages of one commit differ: members$differences; files: $files; listings: \
$listing; ar headers: $headers"
fi
echo "$(basename "${debs[0]}"): $sums, twice"

# The README's sizes of such a build: its directory once built and once packaged, and its
# programs before they are stripped.
for said in "its directory holds about ([0-9.]+) MB once built" "about ([0-9.]+) MB for the build"; do
  rounds_to "$built" "$(readme_sizes "$said")" "the build directory"
done
rounds_to "$packed" "$(readme_sizes "then holds about ([0-9.]+) MB")" \
  "the build directory after cpack"
mapfile -t programs < <(readme_sizes "$readme_programs")
[ ${#programs[@]} -eq 4 ] || fail "the README gives no sizes of the programs"
sizes=$(awk '{ print $2 }' "$made/programmes/executables.txt" | xargs stat -c %s | sort -n)
rounds_to "$(head -1 <<<"$sizes")" "${programs[2]}" "the smallest program, unstripped"
rounds_to "$(tail -1 <<<"$sizes")" "${programs[3]}" "the largest program, unstripped"
echo "build directory: $built bytes built, $packed packaged; programs unstripped: \
$(head -1 <<<"$sizes") to $(tail -1 <<<"$sizes") bytes"
