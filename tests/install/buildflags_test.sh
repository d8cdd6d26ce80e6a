#!/usr/bin/env bash
# buildflags_test.sh BUILD_DIR: the flags each build type compiles with, from the suite configured
# without its tests: Debian's hardening, optimisation and path maps for the release builds, which
# the package is made from (debugging information only where the type asks for it), and none of
# them for a Debug build.
source "$(dirname "$0")/commun.sh"
command -v dpkg-buildflags >/dev/null || { echo "SKIPPED: no dpkg-buildflags"; exit 77; }

# Each row: the build type, then the flags its compile lines hold (+) or lack (-).
rows=(
  "Release|+-D_FORTIFY_SOURCE=2 +-fstack-protector-strong +-O2 +-ffile-prefix-map= --g"
  "RelWithDebInfo|+-D_FORTIFY_SOURCE=2 +-O2 +-g +-ffile-prefix-map="
  "Debug|+-g --D_FORTIFY_SOURCE=2 --fstack-protector-strong --O2 --ffile-prefix-map="
)
for row in "${rows[@]}"; do
  IFS='|' read -r type flags <<<"$row"
  tree="$work/$type"
  cmake -S "$source_dir" -B "$tree" -G Ninja -DEXERCISEURS_TESTS=OFF -DCMAKE_BUILD_TYPE="$type" \
    >"$work/configure.log" 2>&1 || fail "configure $type: $(cat "$work/configure.log")"
  # One program's compile line stands for all.
  line=$(grep -o '"command": "[^"]*zintor_main\.cpp[^"]*"' "$tree/compile_commands.json")
  [ -n "$line" ] || fail "$type: no compile line for zintor_main.cpp"
  for flag in $flags; do
    wanted=${flag:0:1}
    flag=${flag:1}
    if grep -qE -- " $flag( |[^ ]*)" <<<"$line"; then has=+; else has=-; fi
    if [ "$has" != "$wanted" ]; then
      if [ "$wanted" = + ]; then fail "$type: no $flag in $line"; fi
      fail "$type: $flag in $line"
    fi
  done
done
echo "build flags: ${#rows[@]} build types"
