#!/usr/bin/env bash
# version_test.sh BUILD_DIR: the version packaging/version.cmake gives a tree, on repositories of
# the test's own: the release from NEWS on the commit that brought its entry and in a tree without
# git, <release>+git<UTC time>.<hash> on later commits, each sorting after the one before it for
# dpkg; and NEWS refused, with its line, where its layout is broken.
source "$(dirname "$0")/commun.sh"
unset GIT_DIR GIT_WORK_TREE GIT_INDEX_FILE

version_of() { cmake -DSOURCE_DIR="$1" -P "$source_dir/packaging/version.cmake"; }
news() { # news VERSION DATE [VERSION DATE]...: a NEWS with these entries, newest first
  printf 'Ce qui change.\n'
  while [ $# -gt 0 ]; do
    printf '\n%s (%s)\n\n  * Un changement\n    sur deux lignes.\n' "$1" "$2"
    shift 2
  done
}
commit() { # commit DATE MESSAGE: everything in the tree, committed at DATE
  git -C "$repo" add -A
  GIT_AUTHOR_DATE="$1" GIT_COMMITTER_DATE="$1" git -C "$repo" -c user.name=Test \
    -c user.email=test@example.org commit -q --allow-empty -m "$2"
}

# A source tarball: no git, the release; also when unpacked inside another checkout.
mkdir -p "$work/outer/tarball"
news 1.2.0 2026-02-01 1.1.0 2026-01-01 >"$work/outer/tarball/NEWS"
[ "$(version_of "$work/outer/tarball")" = 1.2.0 ] || fail "a tree without git is not 1.2.0"
git -C "$work/outer" init -q
repo="$work/outer" commit "2026-02-02T10:00:00+0000" "another project"
[ "$(version_of "$work/outer/tarball")" = 1.2.0 ] ||
  fail "a tree inside another checkout takes that checkout's version"

# A history: each row a commit (its date, the NEWS it leaves) and the version expected on it
# (RELEASE for the release itself, SNAPSHOT for <release>+git<its UTC time>.<its hash>).
repo="$work/repo"
git init -q "$repo"
rows=(
  "2026-02-01T12:00:00+0100|1.2.0 2026-02-01 1.1.0 2026-01-01|1.2.0|RELEASE"
  "2026-02-01T12:00:01+0100|1.2.0 2026-02-01 1.1.0 2026-01-01|1.2.0|SNAPSHOT"
  "2026-03-01T01:30:00+0200|1.2.0 2026-02-01 1.1.0 2026-01-01|1.2.0|SNAPSHOT"
  "2026-03-02T09:00:00+0000|1.2.0 2026-02-01 1.1.1 2026-01-01|1.2.0|SNAPSHOT"
  "2026-03-03T09:00:00+0000|1.3.0 2026-03-03 1.2.0 2026-02-01|1.3.0|RELEASE"
  "2026-03-03T09:00:00+0000|1.3.0 2026-03-03 1.2.0 2026-02-01|1.3.0|SNAPSHOT"
)
previous=""
for row in "${rows[@]}"; do
  IFS='|' read -r date entries release kind <<<"$row"
  # shellcheck disable=SC2086
  news $entries >"$repo/NEWS"
  commit "$date" "$row"
  version=$(version_of "$repo")
  expected=$release
  if [ "$kind" = SNAPSHOT ]; then
    stamp=$(TZ=UTC date -d "$date" +%Y%m%d%H%M%S)
    expected="$release+git$stamp.$(git -C "$repo" rev-parse --short HEAD)"
  fi
  [ "$version" = "$expected" ] || fail "commit of $date: version $version, not $expected"
  if [ -n "$previous" ]; then
    dpkg --compare-versions "$version-1" gt "$previous-1" ||
      fail "$version does not sort after $previous"
  fi
  previous=$version
done

# A clone of one commit cannot tell the release's own commit: it builds a snapshot.
git clone -q --depth 1 "file://$repo" "$work/shallow"
git -C "$repo" reset -q --hard HEAD~1
git clone -q --depth 1 "file://$repo" "$work/shallow-release"
for clone in shallow shallow-release; do
  [[ "$(version_of "$work/$clone")" == 1.3.0+git* ]] || fail "$clone: $(version_of "$work/$clone")"
done

# A broken NEWS is refused with the line at fault.
broken=(
  "$(news 1.0.0 2026-01-01 1.1.0 2026-02-01)|NEWS:8: 1.1.0 (2026-02-01) is newer"
  "$(printf '1.0.0 (2026-01-01)\n\n* Un point sans ses blancs.\n')|NEWS:3: neither an entry"
  "$(printf '1.0.0 (2026-13-01)\n\n  * Un mois de trop.\n')|NEWS:1: no such date"
  "$(printf '1.1.0 (2026-02-01)\n\n1.0.0 (2026-01-01)\n\n  * Un point.\n')|NEWS:3: the entry above"
  "$(printf 'Rien.\n')|no entry"
)
mkdir -p "$work/broken"
for row in "${broken[@]}"; do
  printf '%s\n' "${row%|*}" >"$work/broken/NEWS"
  if output=$(version_of "$work/broken" 2>&1); then
    fail "a NEWS whose message should be \"${row##*|}\" gave $output"
  fi
  grep -qF "${row##*|}" <<<"$output" || fail "no \"${row##*|}\" in: $output"
done
echo "versions: $previous"
