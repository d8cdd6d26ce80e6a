#!/usr/bin/env bash
# package_test.sh BUILD_DIR: makes the Debian package with cpack, in a directory of its own so
# that the build tree is left alone, by a user whose umask lets no one else read, and reads it
# back: lintian, its control fields, its members and contents, their modes and documents
# (copyright, changelog, manual pages), its menu entries and metadata, the version its programs
# print, and its sizes as the README gives them.
source "$(dirname "$0")/commun.sh"

grep -qF -- "-D_FORTIFY_SOURCE=" "$build/compile_commands.json" ||
  fail "the package is built with Debian's flags: configure $build with \
-DEXERCISEURS_DEBIAN_FLAGS=ON, in a release build"
(umask 077 && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work") \
  >"$work/cpack.log" 2>&1 || fail "cpack: $(cat "$work/cpack.log")"
debs=("$work"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made ${debs[*]}"
deb=${debs[0]}

# Debian's policy: no error or warning, and no other note than those packaging/lintian-notes
# lists with why they stay.
lintian -I -E --pedantic "$deb" >"$work/lintian.log" 2>&1 || true
tags=$(sed -nE 's/^([EWIPX]): [^ ]+: ([^ ]+).*/\1 \2/p' "$work/lintian.log" | sort -u)
listed=$(grep -oE '^[a-z0-9][a-z0-9-]+' "$source_dir/packaging/lintian-notes")
while read -r level tag; do
  case "$level" in
  E | W) fail "lintian: $(grep -E "^$level: [^ ]+: $tag( |$)" "$work/lintian.log")" ;;
  *) grep -qxF "$tag" <<<"$listed" || fail "lintian: $tag, not in packaging/lintian-notes: \
$(grep -E "^$level: [^ ]+: $tag( |$)" "$work/lintian.log")" ;;
  esac
done < <(grep . <<<"$tags" || true)

field() { dpkg-deb -f "$deb" "$1"; }
for name in Package Version Maintainer Architecture; do
  [ -n "$(field $name)" ] || fail "no $name field"
done
[ "$(field Section)" = education ] || fail "Section is $(field Section)"

# Depends: the libraries dpkg-shlibdeps found, Qt 6 Widgets among them, and every font package
# scripts/setup installs for the programs.
depends=",$(field Depends | tr -d ' '),"
fonts=$(grep -o 'fonts-[a-z0-9-]*' "$source_dir/scripts/setup")
[ -n "$fonts" ] || fail "no font package in scripts/setup"
for package in libqt6widgets6 $fonts; do
  grep -qE ",$package(\(|,)" <<<"$depends" || fail "Depends names no $package: $depends"
done

# Recommends: Qt's Wayland platform, which a program needs to open in a Wayland session.
grep -qE "(^|, )qt6-wayland(,|$| )" <<<"$(field Recommends)" ||
  fail "Recommends names no qt6-wayland: $(field Recommends)"

# The package's own members, whatever the packer's umask: root's, readable by all, as dpkg-deb
# makes them.
members=$(ar tv "$deb" | awk '{ print $1, $2, $NF }')
[ "$(awk '{ print $3 }' <<<"$members" | paste -sd ' ')" = "debian-binary control.tar.gz \
data.tar.gz" ] || fail "the package's members: $members"
odd=$(grep -v '^rw-r--r-- 0/0 ' <<<"$members" || true)
[ -z "$odd" ] || fail "members not root's and readable by all: $odd"

# Every directory and program readable and runnable by all, every other file readable.
usual='^(drwxr-xr-x \./.*/|-rwxr-xr-x \./usr/bin/[^/]+|-rw-r--r-- \./usr/share/.*[^/])$'
modes=$(dpkg-deb -c "$deb" | awk '{ print $1, $6 }' | grep -vE "$usual" || true)
[ -z "$modes" ] || fail "modes that are not Debian's: $modes"
contents=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
outside=$(grep -vE '^\./(usr/.*)?$' <<<"$contents" || true)
[ -z "$outside" ] || fail "files outside usr/: $outside"
dpkg-deb -x "$deb" "$work/root"
usr="$work/root/usr"

# The README's sizes: the package, the suite installed (Installed-Size, in KiB), and its programs,
# stripped.
rounds_to "$(stat -c %s "$deb")" "$(readme_sizes "_amd64\.deb, about ([0-9.]+) MB")" "the package"
rounds_to "$(($(field Installed-Size) * 1024))" "$(readme_sizes "and ([0-9.]+) MB installed")" \
  "the suite installed"
mapfile -t programs < <(readme_sizes "$readme_programs")
[ ${#programs[@]} -eq 4 ] || fail "the README gives no sizes of the programs"
sizes=$(stat -c %s "$usr"/bin/* | sort -n)
rounds_to "$(head -1 <<<"$sizes")" "${programs[0]}" "the smallest program, stripped"
rounds_to "$(tail -1 <<<"$sizes")" "${programs[1]}" "the largest program, stripped"

# The documents: the licence as Debian reads it, and the changelog of this very version.
doc="$usr/share/doc/$(field Package)"
[ "$(ls "$doc")" = "$(printf 'changelog.Debian.gz\ncopyright')" ] || fail "doc/ holds $(ls "$doc")"
head -1 "$doc/copyright" |
  grep -qxF "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ||
  fail "copyright is not machine-readable"
changelog_version=$(dpkg-parsechangelog -l "$doc/changelog.Debian.gz" -S Version)
[ "$changelog_version" = "$(field Version)" ] ||
  fail "the changelog's latest entry is $changelog_version, the package $(field Version)"

comments=()
generic_names=()
summaries=()
metainfo=()
while read -r name id; do
  for path in "bin/$name" "share/applications/$id.desktop" \
    "share/icons/hicolor/scalable/apps/$id.svg" "share/metainfo/$id.metainfo.xml" \
    "share/man/man1/$name.1.gz"; do
    grep -qxF "./usr/$path" <<<"$contents" || fail "the package holds no usr/$path"
  done
  entry="$usr/share/applications/$id.desktop"
  grep -qxF "Exec=/usr/bin/$name" "$entry" || fail "$id.desktop does not start /usr/bin/$name"
  grep -qE "^Keywords=[^;]+;" "$entry" || fail "$id.desktop has no Keywords"
  comments+=("$(grep '^Comment=' "$entry")")
  generic_names+=("$(grep '^GenericName=' "$entry")")
  metainfo+=("$usr/share/metainfo/$id.metainfo.xml")
  summaries+=("$(grep -o '<summary>.*</summary>' "${metainfo[-1]}")")
  grep -qF "<keyword>" "${metainfo[-1]}" || fail "$id.metainfo.xml has no keywords"

  # The manual page renders with no warning, as man shows it in a French session.
  page="$usr/share/man/man1/$name.1.gz"
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man $name: $warnings"
  LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null | grep -qE "^ +$name +- " ||
    fail "man $name has no name line"

  # The version the program prints is the package's.
  printed=$("$usr/bin/$name" --version)
  [ "$printed" = "$name (Exerciseurs de mathématiques) $(field Version | sed 's/-[^-]*$//')" ] ||
    fail "$name --version prints $printed for the package $(field Version)"
done <"$build/programmes/entries.txt"

# One menu entry, one program: no two Comments, GenericNames or summaries alike.
for same in "$(printf '%s\n' "${comments[@]}" | sort | uniq -d)" \
  "$(printf '%s\n' "${generic_names[@]}" | sort | uniq -d)" \
  "$(printf '%s\n' "${summaries[@]}" | sort | uniq -d)"; do
  [ -z "$same" ] || fail "programs share $same"
done

# The releases of NEWS in each program's metadata, as a software centre shows them.
release=$(sed -nE 's/^([0-9][0-9.]*) \(([0-9-]+)\)$/<release version="\1" date="\2">/p' \
  "$source_dir/NEWS" | head -1)
for file in "${metainfo[@]}"; do
  grep -qF "$release" "$file" || fail "$(basename "$file") has no $release"
done
appstreamcli validate --no-net --pedantic "${metainfo[@]}" >"$work/appstream.log" 2>&1 ||
  fail "appstreamcli validate: $(cat "$work/appstream.log")"
if grep -q "releases-info-missing" "$work/appstream.log"; then
  fail "appstreamcli: $(cat "$work/appstream.log")"
fi
ls -l "$deb"
