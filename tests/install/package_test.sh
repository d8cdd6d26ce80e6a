#!/usr/bin/env bash
# package_test.sh BUILD_DIR: makes the Debian package with cpack, in a directory of its own so
# that the build tree is left alone, and reads it back with dpkg-deb: its control fields, its
# contents, and a menu entry that starts the program where the package puts it.
source "$(dirname "$0")/commun.sh"

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  fail "cpack: $(cat "$work/cpack.log")"
debs=("$work"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made ${debs[*]}"
deb=${debs[0]}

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

contents=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
outside=$(grep -vE '^\./(usr/.*)?$' <<<"$contents" || true)
[ -z "$outside" ] || fail "files outside usr/: $outside"
while read -r name id; do
  for path in "usr/bin/$name" "usr/share/applications/$id.desktop" \
    "usr/share/icons/hicolor/scalable/apps/$id.svg" "usr/share/metainfo/$id.metainfo.xml"; do
    grep -qxF "./$path" <<<"$contents" || fail "the package holds no $path"
  done
  entry=$(dpkg-deb --fsys-tarfile "$deb" | tar -xOf - "./usr/share/applications/$id.desktop")
  grep -qxF "Exec=/usr/bin/$name" <<<"$entry" || fail "$id.desktop does not start /usr/bin/$name"
done <"$build/programmes/entries.txt"
ls -l "$deb"
