#!/usr/bin/env bash
# setup_commands_test.sh BUILD_DIR: every command that the README's routes to install the suite
# run, and those the build, the install and cpack's Debian generator run in their turn, comes
# with a package that scripts/setup installs without --tests, with one of their dependencies, or
# with one that every Debian system holds (priority required: a minimal Debian, a container, has
# them). The commands are read where they are named: the README's command lines, the tools the
# build found, the programs cpack's Debian generator looks for, and the packaging scripts' own.
source "$(dirname "$0")/commun.sh"
for tool in apt-cache dpkg-query; do
  command -v "$tool" >/dev/null || { echo "SKIPPED: no $tool"; exit 77; }
done
cache="$build/CMakeCache.txt"
[ -f "$cache" ] || fail "no $cache"

# name COMMAND WHY: a command, and the step that runs it.
commands=()
name() { commands+=("$1"$'\t'"$2"); }

# The first word of each command of the code blocks of the README's install section, continued
# lines and comments left out.
while read -r word; do
  name "$word" "the README"
done < <(sed -n '/^## Installing on school machines/,/^## /p' "$source_dir/README.md" |
  sed -nE 's/^    ([^ -].*)$/\1/p' | sed -E 's/ +#.*$//; s/(&&|\|\||[|;])/\n/g' |
  awk '{ for (i = 1; i <= NF && $i ~ /^[A-Z_]+=/; i++) {} if (i <= NF) print $i }' |
  grep -vxE 'cd|scripts/setup' | sort -u)
# The tools the build found and runs: the compiler, ninja, strip and objcopy for the stripped
# install, git for the version, Debian's flags, gzip for the documents, pkg-config, cpack.
for variable in CMAKE_CXX_COMPILER CMAKE_MAKE_PROGRAM CMAKE_STRIP CMAKE_OBJCOPY GIT_EXECUTABLE \
  DPKG_BUILDFLAGS GZIP PKG_CONFIG_EXECUTABLE CMAKE_COMMAND CMAKE_CPACK_COMMAND; do
  path=$(sed -n "s/^$variable:[A-Z]*=//p" "$cache")
  [ -n "$path" ] || fail "the build's cache has no $variable"
  name "$path" "the build ($variable)"
done
# Qt's code generators, which the build runs on the sources: moc, and rcc for the icons.
qt=$({
  grep -hoE '"QT_[A-Z]+_EXECUTABLE" *: *"[^"]+"' \
    "$(find "$build" -name AutogenInfo.json -print -quit)" |
    sed -E 's/.*: *"([^"]+)"/\1/'
  grep -ohE '[^ ]+/rcc ' "$build/build.ninja" | tr -d ' '
} | sort -u)
for tool in moc rcc; do
  grep -q "/$tool$" <<<"$qt" || fail "the build runs no $tool: $qt"
done
while read -r path; do
  name "$path" "the build (Qt)"
done <<<"$qt"
# What cpack's Debian generator looks for (file, readelf, dpkg-shlibdeps, dpkg...), what
# dpkg-shlibdeps runs on the programs, to find their packages and to ask the architecture, and
# what the packaging scripts run.
root=$(sed -n 's/^CMAKE_ROOT:[A-Z]*=//p' "$cache")
generator="$root/Modules/Internal/CPack/CPackDeb.cmake"
[ -f "$generator" ] || fail "no $generator"
looked_for=$(sed -nE 's/.*find_program\( *[A-Za-z_]+ +(NAMES +)?([^ )]+).*/\2/p' "$generator" |
  sort -u)
for tool in file dpkg-shlibdeps; do
  grep -qx "$tool" <<<"$looked_for" || fail "$generator looks for no $tool: $looked_for"
done
while read -r word; do
  name "$word" "cpack -G DEB"
done <<<"$looked_for"
name objdump "dpkg-shlibdeps"
name dpkg-query "dpkg-shlibdeps"
name gcc "dpkg-shlibdeps (the architecture)"
while read -r word; do
  name "$word" "packaging/"
done < <(grep -ohE 'COMMAND +[a-z][a-z0-9.+-]*[ )"]' "$source_dir"/packaging/*.cmake |
  sed -E 's/^COMMAND +//; s/.$//' | sort -u)

# The packages scripts/setup installs, with everything they depend on.
# shellcheck disable=SC2046
apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
  --no-replaces --no-enhances $("$source_dir/scripts/setup" --list) | grep -v '^ ' |
  sort -u >"$work/brought"
[ -s "$work/brought" ] || fail "apt-cache knows none of scripts/setup's packages"

# The files' owners, asked of dpkg at once: each command's path and what it links to, and, as
# /usr is merged, the same without /usr (dpkg may know /usr/bin/x as /bin/x).
declare -A paths
while IFS=$'\t' read -r command why; do
  path=$(command -v "$command") || fail "$command ($why) is not installed"
  real=$(readlink -f "$path")
  paths[$command]="$path $real ${path#/usr} ${real#/usr}"
done < <(printf '%s\n' "${commands[@]}")
# shellcheck disable=SC2048,SC2086
dpkg-query -S ${paths[*]} 2>/dev/null | grep -v '^diversion' >"$work/owners" || true

checked=0
while IFS=$'\t' read -r command why; do
  packages=""
  for path in ${paths[$command]}; do
    packages=$(awk -F ': ' -v path="$path" '$2 == path { print $1 }' "$work/owners" |
      tr ',' '\n' | sed -E 's/^ +//; s/:.*//' | sort -u)
    [ -z "$packages" ] || break
  done
  [ -n "$packages" ] || fail "no package holds ${paths[$command]%% *} ($command, $why)"
  found=""
  for package in $packages; do
    if grep -qxF "$package" "$work/brought" ||
      [ "$(dpkg-query -W -f='${Priority}' "$package" 2>/dev/null)" = required ]; then
      found=$package
    fi
  done
  [ -n "$found" ] || fail "$command ($why) comes with $(paste -sd ' ' <<<"$packages"), which \
scripts/setup does not install"
  echo "$command ($why): $found"
  checked=$((checked + 1))
done < <(printf '%s\n' "${commands[@]}" | sort -u -t $'\t' -k1,1)
echo "$checked commands, each installed by scripts/setup or in every Debian system"
