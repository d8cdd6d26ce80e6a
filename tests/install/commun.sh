# Sourced by the install tests: the build directory given, the source tree, a work directory
# removed on exit, fail, and the sizes the README gives.
set -euo pipefail
build=$(cd "$1" && pwd)
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# readme_sizes PATTERN: the sizes in MB the README gives where it matches PATTERN, an extended
# regular expression that captures them, read with its lines joined.
readme_sizes() {
  local text
  text=$(tr -s ' \n' '  ' <"$source_dir/README.md")
  [[ $text =~ $1 ]] || fail "the README gives no size where it says /$1/"
  printf '%s\n' "${BASH_REMATCH[@]:1}"
}
# rounds_to BYTES MB WHAT: the README's MB (of 10^6 bytes) is the BYTES measured, rounded to the
# digits it gives: "5.2" stands for 5 150 000 to 5 250 000 bytes.
rounds_to() {
  local rounded
  rounded=$(awk -v bytes="$1" -v mb="$2" \
    'BEGIN { n = split(mb, part, "."); printf "%." (n > 1 ? length(part[2]) : 0) "f", bytes / 1e6 }')
  awk -v rounded="$rounded" -v mb="$2" 'BEGIN { exit !(rounded + 0 == mb + 0) }' ||
    fail "$3: $(awk -v bytes="$1" 'BEGIN { printf "%.3f", bytes / 1e6 }') MB, $rounded at the \
README's precision, which says $2 MB"
}
# Where the README gives the programs' sizes: stripped, the smallest and the largest, then not.
readme_programs='symbols \(([0-9.]+) to ([0-9.]+) MB each instead of ([0-9.]+) to ([0-9.]+) MB\)'
