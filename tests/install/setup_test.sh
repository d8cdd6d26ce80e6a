#!/usr/bin/env bash
# setup_test.sh BUILD_DIR: what scripts/setup installs on a school machine, without --tests: with
# everything its packages depend on, no window manager, X server, lintian or GoogleTest, which
# only the tests need; and --tests adds them to the same list.
source "$(dirname "$0")/commun.sh"
command -v apt-cache >/dev/null || { echo "SKIPPED: no apt-cache"; exit 77; }

"$source_dir/scripts/setup" --list | sort >"$work/base"
"$source_dir/scripts/setup" --list --tests | sort >"$work/tests"
[ -s "$work/base" ] || fail "scripts/setup --list names nothing"
missing=$(comm -23 "$work/base" "$work/tests")
[ -z "$missing" ] || fail "scripts/setup --tests leaves out $missing"
for package in mutter kwin-x11 marco xfwm4 openbox xvfb lintian libgtest-dev; do
  grep -qx "$package" "$work/tests" || fail "scripts/setup --tests does not install $package"
done

# The packages the base list brings, through its dependencies (alternatives included).
# shellcheck disable=SC2046
apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
  --no-replaces --no-enhances $(cat "$work/base") | grep -v '^ ' | sort -u >"$work/brought"
providers() {
  apt-cache showpkg "$1" | sed -n '/^Reverse Provides:/,$p' | awk 'NR > 1 { print $1 }'
}
{
  providers x-window-manager
  providers xserver
  printf '%s\n' lintian libgtest-dev libgmock-dev
} | sort -u >"$work/unwanted"
unwanted=$(comm -12 "$work/brought" "$work/unwanted")
[ -z "$unwanted" ] || fail "scripts/setup without --tests installs $(paste -sd " " <<<"$unwanted")"
echo "scripts/setup: $(wc -l <"$work/base") packages, $(wc -l <"$work/brought") with their \
dependencies; --tests: $(wc -l <"$work/tests")"
