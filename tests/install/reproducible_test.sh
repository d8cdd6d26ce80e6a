#!/usr/bin/env bash
# reproducible_test.sh BUILD_DIR: two packages of one commit are the same byte for byte, one built
# from a git repository of it and one from `git archive` of it. The tree as git sees it,
# uncommitted changes included, is committed as a release and then a commit after it, an hour
# apart. The repository is packaged as the README says, in a build directory in its tree with
# cpack run there; the archive is unpacked in another folder and packaged from a build tree
# outside it, with the version the first build printed, by a packer of another umask (002, where
# the first has 022), time zone and locale, as is a clone of the repository configured. On a
# difference it names the members and files that differ, and the ar headers. The first build's
# directory, before and after cpack, and its unstripped programs are the sizes the README gives.
source "$(dirname "$0")/commun.sh"
unset GIT_DIR GIT_WORK_TREE GIT_INDEX_FILE SOURCE_DATE_EPOCH
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-3}
umask 022
export TZ=UTC LC_ALL=C
# The second packer's locale: French where the machine has it.
locale=$(locale -a | grep -ixm1 'fr_FR\.utf-\?8' || echo C.UTF-8)

first="$work/one/exerciseurs"
mkdir -p "$first"
git -c safe.directory='*' -C "$source_dir" ls-files -z -co --exclude-standard >"$work/files" ||
  fail "git does not list $source_dir"
tar -C "$source_dir" --null -T "$work/files" --ignore-failed-read -cf - 2>/dev/null |
  tar -C "$first" -xf -
git -C "$first" init -q
git -C "$first" add -A
commit() { # commit DATE MESSAGE
  GIT_COMMITTER_DATE="$1" GIT_AUTHOR_DATE="$1" git -C "$first" -c user.name=Test \
    -c user.email=test@example.org commit -q --allow-empty -m "$2"
}
commit "$(date -R -d '-2 hours')" "the release"
commit "$(date -R -d '-1 hour')" "a commit after it"

# build SOURCE BUILD [OPTION...]: configures and builds SOURCE as the README says.
build() {
  local source=$1 tree=$2
  shift 2
  cmake -S "$source" -B "$tree" -G Ninja -DEXERCISEURS_TESTS=OFF "$@" >"$work/configure.log" 2>&1 ||
    fail "configure $source: $(cat "$work/configure.log")"
  cmake --build "$tree" >"$work/build.log" 2>&1 || fail "build $source: $(tail -20 "$work/build.log")"
}
# files_size DIR: the bytes of the files under DIR, whatever the file system's blocks.
files_size() { find "$1" -type f -printf '%s\n' | awk '{ sum += $1 } END { print sum + 0 }'; }
# pack BUILD: makes the package in BUILD, as the README says.
pack() {
  (cd "$1" && cpack -G DEB) >"$work/cpack.log" 2>&1 || fail "cpack: $(cat "$work/cpack.log")"
}
made="$first/build-paquet"
build "$first" "$made"
version=$(sed -n 's/^-- Exerciseurs //p' "$work/configure.log")
[[ "$version" == *+r1.* ]] || fail "the commit after the release builds $version"
built=$(files_size "$made")
pack "$made"
packed=$(files_size "$made")

# The archive, and a clone configured, by the other packer.
git -C "$first" archive --prefix=exerciseurs/ -o "$work/exerciseurs.tar.gz" HEAD
second="$work/a-second-folder"
(
  umask 002
  export TZ=Pacific/Auckland LC_ALL=$locale
  mkdir "$second"
  tar -xzf "$work/exerciseurs.tar.gz" -C "$second"
  build "$second/exerciseurs" "$work/elsewhere/build" -DEXERCISEURS_VERSION="$version"
  pack "$work/elsewhere/build"
  git clone -q "$first" "$work/clone"
  cmake -S "$work/clone" -B "$work/clone-build" -G Ninja -DEXERCISEURS_TESTS=OFF \
    >"$work/configure.log" 2>&1 || fail "configure the clone: $(cat "$work/configure.log")"
)
# The clone's version and dates, as the first build's: what its programs and package take of git.
for file in CPackDate.cmake documents/changelog.Debian; do
  cmp -s "$made/$file" "$work/clone-build/$file" ||
    fail "a clone's $file differs: $(diff "$made/$file" "$work/clone-build/$file")"
done

debs=("$made"/*.deb "$work"/elsewhere/build/*.deb)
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
  fail "the packages of a repository and of an archive of one commit differ: members\
$differences; files: $files; listings: $listing; ar headers: $headers"
fi
echo "$(basename "${debs[0]}"): $sums, from the repository and from the archive"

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
echo "build directory: $built bytes built, $packed packaged; programs \
unstripped: $(head -1 <<<"$sizes") to $(tail -1 <<<"$sizes") bytes"
