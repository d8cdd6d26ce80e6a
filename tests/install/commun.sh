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
# near BYTES MB WHAT: the README's MB (of 10^6 bytes) is within 10 % of the BYTES measured.
near() {
  awk -v bytes="$1" -v mb="$2" \
    'BEGIN { exit !(mb * 1e6 >= bytes * 0.9 && mb * 1e6 <= bytes * 1.1) }' ||
    fail "$3: $(awk -v bytes="$1" 'BEGIN { printf "%.2f", bytes / 1e6 }') MB, the README says $2 MB"
}
# Where the README gives the programs' sizes: stripped, the smallest and the largest, then not.
readme_programs='symbols \(([0-9.]+) to ([0-9.]+) MB each instead of ([0-9.]+) to ([0-9.]+) MB\)'
