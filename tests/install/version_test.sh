#!/usr/bin/env bash
# version_test.sh BUILD_DIR: the version packaging/version.cmake gives a tree, on repositories of
# the test's own: along a history whose clocks disagree, each commit's version sorts after its
# parents' for dpkg, the release's commit builds the release and a corrected release date moves
# nothing; a tree whose version git cannot prove builds a marked version below its commit's
# proven one and says why; and NEWS is refused, with its line, where its layout is broken.
source "$(dirname "$0")/commun.sh"
unset GIT_DIR GIT_WORK_TREE GIT_INDEX_FILE SOURCE_DATE_EPOCH SUDO_UID
# No configuration of this machine's: its safe.directory entries would let git read any tree.
export HOME="$work/home" GIT_CONFIG_NOSYSTEM=1
mkdir "$HOME"

# version_of TREE: the version, git's doubts in $work/doubt.
version_of() { cmake -DSOURCE_DIR="$1" -P "$source_dir/packaging/version.cmake" 2>"$work/doubt"; }
news() { # news VERSION DATE [VERSION DATE]...: a NEWS with these entries, newest first
  printf 'Ce qui change.\n'
  while [ $# -gt 0 ]; do
    printf '\n%s (%s)\n\n  * Un changement\n    sur deux lignes.\n' "$1" "$2"
    shift 2
  done
}
commit() { # commit DATE MESSAGE [FILE]: everything in the tree and FILE (notes) saying MESSAGE
  printf '%s\n' "$2" >"$repo/${3:-notes}"
  git -C "$repo" add -A
  GIT_AUTHOR_DATE="$1" GIT_COMMITTER_DATE="$1" git -C "$repo" -c user.name=Test \
    -c user.email=test@example.org commit -q --allow-empty -m "$2"
}
sorts_after() { # sorts_after VERSION EARLIER
  dpkg --compare-versions "$1" gt "$2" || fail "$1 does not sort after $2"
}

# A history, one commit a row: its committer time, the NEWS it leaves, and its version, the
# release or, N commits after the release's commit, <release>+r<N>.<its UTC day>.<its hash>.
repo="$work/repo"
git init -q -b main "$repo"
rows=(
  "2026-02-01T12:00:00+0100|1.0.0 2026-02-01|1.0.0|0|the release"
  "2026-02-01T12:00:00+0100|1.0.0 2026-02-01|1.0.0|1|in the same second"
  "2026-02-01T12:00:00+0100|1.0.0 2026-02-01|1.0.0|2|in the same second again"
  "2026-01-20T09:00:00+0000|1.0.0 2026-02-01|1.0.0|3|on a clock behind its parent's"
  "2026-03-01T01:30:00+0200|1.0.0 2026-02-02|1.0.0|4|the release's date corrected"
  "2026-03-03T09:00:00+0000|1.1.0 2026-03-03 1.0.0 2026-02-02|1.1.0|0|the next release"
  "2026-03-03T08:00:00+0000|1.1.0 2026-03-03 1.0.0 2026-02-01|1.1.0|1|an earlier entry changed"
)
versions=()
previous=""
for row in "${rows[@]}"; do
  IFS='|' read -r date entries release count what <<<"$row"
  # shellcheck disable=SC2086
  news $entries >"$repo/NEWS"
  commit "$date" "$what"
  version=$(version_of "$repo")
  expected=$release
  if [ "$count" -gt 0 ]; then
    day=$(TZ=UTC date -d "$date" +%Y%m%d)
    expected="$release+r$count.$day.$(git -C "$repo" rev-parse --short HEAD)"
  fi
  [ "$version" = "$expected" ] || fail "$what: version $version, not $expected"
  [ ! -s "$work/doubt" ] || fail "$what: $(cat "$work/doubt")"
  if [ -n "$previous" ]; then sorts_after "$version" "$previous"; fi
  # 1.0.0's commits were built as 1.0.0+git<UTC time>.<hash> before the count came in.
  if [ "$release" = 1.0.0 ] && [ "$count" -gt 0 ]; then
    sorts_after "$version" "1.0.0+git99991231235959.fffffff"
  fi
  versions+=("$version")
  previous=$version
done
release_commit=$(git -C "$repo" rev-parse HEAD~1)
before_release=${versions[4]}

# A branch merged: the merge sorts after both of its parents, the branch's made on a clock far
# behind.
git -C "$repo" checkout -q -b side
commit "2025-06-01T00:00:00+0000" "on a branch" branch-notes
side=$(version_of "$repo")
git -C "$repo" checkout -q main
commit "2026-03-04T10:00:00+0000" "beside the branch"
main=$(version_of "$repo")
GIT_COMMITTER_DATE="2026-03-04T10:00:00+0000" git -C "$repo" -c user.name=Test \
  -c user.email=test@example.org merge -q --no-ff -m "the merge" side
proven=$(version_of "$repo")
sorts_after "$proven" "$side"
sorts_after "$proven" "$main"
[[ "$proven" == 1.1.0+r4.* ]] || fail "the merge builds $proven"

# Trees that cannot prove their version, each of HEAD or of the release's commit: what it builds
# (its commit's proven version and a mark, or the release's marked alone), which sorts below the
# proven version and after its parent's, and the warning that says why and how to choose one.
mkdir "$work/trees"
tree_of() { # tree_of KIND: makes a tree of that kind and prints where
  local tree="$work/trees/$1"
  case "$1" in
  shallow) git clone -q --depth 1 "file://$repo" "$tree" ;;
  shallow-release) git clone -q --depth 1 --branch release "file://$repo" "$tree" ;;
  deep-enough) git clone -q --depth 5 "file://$repo" "$tree" ;;
  no-git)
    mkdir "$tree"
    git -C "$repo" archive HEAD | tar -C "$tree" -xf -
    ;;
  inside-another)
    git clone -q "$repo" "$tree"
    tree="$tree/folder"
    mkdir "$tree"
    cp "$repo/NEWS" "$tree/"
    ;;
  edited | untracked | edited-release)
    git clone -q "$repo" "$tree"
    if [ "$1" = edited-release ]; then git -C "$tree" checkout -q "$release_commit"; fi
    if [ "$1" = untracked ]; then echo new >"$tree/new"; else echo edited >>"$tree/notes"; fi
    ;;
  another-user)
    # Root owns every tree it reads: this one is given to nobody. Another user's git is told
    # the tree is not its own.
    git clone -q "$repo" "$tree"
    if [ "$(id -u)" -eq 0 ]; then chown -R nobody "$tree"; fi
    ;;
  esac
  echo "$tree"
}
git -C "$repo" branch release "$release_commit"
proven_pattern=$(sed 's/[.+]/\\&/g' <<<"$proven")
for row in \
  "shallow|^1\.1\.0~shallow\.[0-9]{8}\.[0-9a-f]+$|git fetch --unshallow" \
  "shallow-release|^1\.1\.0~shallow\.20260303\.[0-9a-f]+$|git fetch --unshallow" \
  "deep-enough|^$proven_pattern$|" \
  "no-git|^1\.1\.0~unknown$|no git checkout" \
  "inside-another|^1\.1\.0~unknown$|no git checkout of its own" \
  "edited|^$proven_pattern~dirty$|not committed" \
  "untracked|^$proven_pattern~dirty$|not committed (?? new" \
  "edited-release|^1\.1\.0~dirty$|not committed" \
  "another-user|^1\.1\.0~unknown$|safe.directory"; do
  IFS='|' read -r kind pattern why <<<"$row"
  tree=$(tree_of "$kind")
  own=$proven
  if [[ "$kind" == *-release ]]; then own=1.1.0; fi
  if [ "$kind" = another-user ] && [ "$(id -u)" -ne 0 ]; then
    export GIT_TEST_ASSUME_DIFFERENT_OWNER=1
  fi
  version=$(version_of "$tree") || fail "$kind: $(cat "$work/doubt")"
  unset GIT_TEST_ASSUME_DIFFERENT_OWNER
  [[ "$version" =~ $pattern ]] || fail "$kind: version $version, not $pattern"
  doubt=$(tr -s ' \n' ' ' <"$work/doubt")
  if [ -z "$why" ]; then
    [ -z "$doubt" ] || fail "$kind: $doubt"
    continue
  fi
  dpkg --compare-versions "$version" lt "$own" || fail "$kind: $version is not below $own"
  # Changes on a proven commit keep its place after its parent.
  case "$kind" in
  edited | untracked) sorts_after "$version" "$main" ;;
  edited-release) sorts_after "$version" "$before_release" ;;
  esac
  for said in "not proven" "$why" "It builds $version" "-DEXERCISEURS_VERSION=<version>"; do
    grep -qF -- "$said" <<<"$doubt" || fail "$kind: no \"$said\" in: $doubt"
  done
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
  grep -qF "${row##*|}" "$work/doubt" || fail "no \"${row##*|}\" in: $(cat "$work/doubt")"
done
echo "versions: $previous, then $side and $main merged into $proven"
