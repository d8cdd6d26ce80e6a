#!/usr/bin/env bash
# upgrade_test.sh BUILD_DIR: a package built after a new commit upgrades the one before it. A copy
# of the suite with one program is committed and built as the package is, with the tests left
# out, as on a machine without GoogleTest (only the program is built): the release on its first
# commit, then, after a second commit and no more than `cmake --build`, a version that dpkg puts
# after it. A change left uncommitted after that build stops cpack until the next build, which
# gives the package a version marked as such. apt-get installs the first package, upgrades it to
# the second and refuses to go back to the first, as root only: without root that part is
# skipped (status 77). The release is committed at 00:30 in France, still the day before its
# NEWS date in UTC, and the next commit in the same second, as a script makes them: each
# package's changelog must still date its newest entry after the one below it.
source "$(dirname "$0")/commun.sh"
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-3}

# One program is enough to build a package; this one builds fast.
program=dwovan
copy="$work/suite"
mkdir "$copy"
# The tree as git sees it (the listing is only read, whoever owns the tree), or all of it but
# its builds; never its .git, which would make the copy's commits the tree's own.
unset GIT_DIR GIT_WORK_TREE GIT_INDEX_FILE
if git -c safe.directory='*' -C "$source_dir" ls-files -z -co --exclude-standard >"$work/files"
then
  tar -C "$source_dir" --null -T "$work/files" --ignore-failed-read -cf - 2>/dev/null |
    tar -C "$copy" -xf -
else
  tar -C "$source_dir" --exclude-vcs --exclude='./build*' -cf - . | tar -C "$copy" -xf -
fi
rm -rf "$copy/.git"
for folder in "$copy"/programs/*/; do
  [ "$(basename "$folder")" = "$program" ] || rm -rf "$folder"
done
git -C "$copy" init -q
news_day=$(sed -nE 's/^[0-9][0-9.]* \(([0-9-]+)\)$/\1/p' "$copy/NEWS" | head -1)
GIT_COMMITTER_DATE="$(date -u -d "$news_day -1 day" +%Y-%m-%d)T23:30:00+0000"
export GIT_COMMITTER_DATE GIT_AUTHOR_DATE=$GIT_COMMITTER_DATE
commit() {
  git -C "$copy" add -A
  git -C "$copy" -c user.name=Test -c user.email=test@example.org commit -q --allow-empty -m "$1"
}

# package: builds and packages the copy into $work/N.deb (N, the packages made so far), and
# checks the version its program prints.
made=0
package() {
  cmake --build "$work/build" >"$work/build.log" 2>&1 || fail "build: $(tail -20 "$work/build.log")"
  made=$((made + 1))
  mkdir "$work/$made"
  cpack -G DEB --config "$work/build/CPackConfig.cmake" -B "$work/$made" >"$work/cpack.log" 2>&1 ||
    fail "cpack: $(cat "$work/cpack.log")"
  mv "$work/$made"/*.deb "$work/$made.deb"
  version=$(dpkg-deb -f "$work/$made.deb" Version)
  dpkg-deb --fsys-tarfile "$work/$made.deb" |
    tar -xOf - ./usr/share/doc/exerciseurs/changelog.Debian.gz >"$work/changelog.gz"
  local newest below
  newest=$(dpkg-parsechangelog -l "$work/changelog.gz" -S Timestamp)
  below=$(dpkg-parsechangelog -l "$work/changelog.gz" -c 1 -o 1 -S Timestamp)
  [ "$newest" -gt "$below" ] ||
    fail "package $version: its changelog's newest entry is not dated after the one below: \
$(zgrep '^ --' "$work/changelog.gz" | head -2)"
  printed=$("$work/build/programs/$program/$program" --version)
  [ "$printed" = "$program (Exerciseurs de mathématiques) ${version%-*}" ] ||
    fail "package $version: its $program prints $printed"
}

commit "the release"
cmake -S "$copy" -B "$work/build" -G Ninja -DEXERCISEURS_TESTS=OFF \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
  >"$work/configure.log" 2>&1 || fail "configure: $(cat "$work/configure.log")"
package
built=$(find "$work/build" -path "$work/build/CMakeFiles" -prune -o -type f -perm -u+x \
  -exec sh -c 'head -c 4 "$1" | grep -q ELF' sh {} \; -print)
[ "$built" = "$work/build/programs/$program/$program" ] || fail "the build made $built"
first=$version
release=$(sed -nE 's/^([0-9][0-9.]*) \([0-9-]+\)$/\1/p' "$copy/NEWS" | head -1)
[ "$first" = "$release-1" ] || fail "the commit that brings $release to NEWS builds $first"

commit "a commit after the release"
package
second=$version
[[ "$second" == "$release+r1."*"-1" ]] || fail "the next commit builds $second"
dpkg --compare-versions "$second" gt "$first" || fail "$second does not sort after $first"
echo "release commit: $first; next commit: $second"

# A change after the build: cpack stops, and the build after it marks the version.
echo "// changed" >>"$copy/launch/launch.cpp"
if cpack -G DEB --config "$work/build/CPackConfig.cmake" -B "$work/changed" >"$work/cpack.log" 2>&1
then
  fail "cpack packaged a tree changed since its build: $(cat "$work/cpack.log")"
fi
grep -rqF "build again" "$work/cpack.log" "$work/changed" ||
  fail "cpack did not say to build again: $(cat "$work/cpack.log")"
package
[ "$version" = "${second%-1}~dirty-1" ] || fail "the changed tree builds $version"
git -C "$copy" checkout -q launch/launch.cpp

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIPPED: installing $first then $second with apt-get needs root"
  exit 77
fi
package_name=$(dpkg-deb -f "$work/1.deb" Package)
if dpkg-query -W -f '${Status}' "$package_name" 2>/dev/null | grep -q "ok installed"; then
  echo "SKIPPED: $package_name is installed on this machine, and this test leaves it alone"
  exit 77
fi
trap 'apt-get purge -y -qq "$package_name" >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
# apt reads the packages as its own user.
chmod 755 "$work"
export DEBIAN_FRONTEND=noninteractive
installed() { dpkg-query -W -f '${Version}' "$package_name"; }
versions=("$first" "$second")
for i in 0 1; do
  apt-get install -y -qq "$work/$((i + 1)).deb" >"$work/apt.log" 2>&1 ||
    fail "apt-get install ${versions[$i]}: $(cat "$work/apt.log")"
  [ "$(installed)" = "${versions[$i]}" ] || fail "apt-get left $(installed), not ${versions[$i]}"
done
printed=$(/usr/bin/$program --version)
[ "$printed" = "$program (Exerciseurs de mathématiques) ${second%-*}" ] ||
  fail "/usr/bin/$program prints $printed after the upgrade"
if apt-get install -y -qq "$work/1.deb" >"$work/apt.log" 2>&1; then
  fail "apt-get went back from $second to $first unasked"
fi
[ "$(installed)" = "$second" ] || fail "apt-get left $(installed), not $second"
apt-get purge -y -qq "$package_name" >"$work/apt.log" 2>&1 || fail "purge: $(cat "$work/apt.log")"
[ ! -e "/usr/bin/$program" ] && [ ! -e "/usr/share/doc/$package_name" ] ||
  fail "the purge left files behind"
echo "apt-get upgraded $first to $second, and did not go back"
