#!/usr/bin/env bash
# The style checks on what changed since BASE (committed, staged, unstaged and new files):
# clang-format on the changed .cpp/.h files, clang-tidy on the changed sources and on one source
# that includes each changed header (findings reported for the changed files only).
#   scripts/lint.sh [BASE]     BASE: a git ref (default: origin/main, else main)
#   scripts/lint.sh --all      clang-format on every tracked .cpp/.h file (what CI runs)
# clang-tidy reads the compile database of $LINT_BUILD_DIR (default build/release, which holds the
# benchmarks too; configured when missing); sources it does not compile (the fuzzers) are skipped.
# Exits 1 when a file is badly formatted or tidy has a finding.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

need() {
  command -v "$1" >/dev/null ||
    { echo "lint: $1 is missing (scripts/install-deps.sh scripts/clang-packages.txt)" >&2; exit 2; }
}
need clang-format
if [[ ${1:-} == --all ]]; then
  git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
  echo "lint: every file is formatted"
  exit 0
fi

need clang-tidy
base=${1:-}
if [[ -z $base ]]; then
  base=main
  git rev-parse -q --verify origin/main >/dev/null && base=origin/main
fi
since=$(git merge-base "$base" HEAD) || { echo "lint: no common history with $base" >&2; exit 2; }
mapfile -t changed < <({
  git diff --name-only --diff-filter=ACMR "$since" -- '*.cpp' '*.h'
  git ls-files --others --exclude-standard -- '*.cpp' '*.h'
} | sort -u)
if [[ ${#changed[@]} -eq 0 ]]; then
  echo "lint: no .cpp or .h file changed since $base"
  exit 0
fi

status=0
clang-format --dry-run --Werror "${changed[@]}" || status=1

build=${LINT_BUILD_DIR:-build/release}
if [[ ! -f $build/compile_commands.json ]]; then
  cmake --preset release >/dev/null
  build=build/release
fi
compiled() { grep -q -F "\"file\": \"$root/$1\"" "$build/compile_commands.json"; }

# Sources to parse: each changed .cpp, and for each changed header one source that includes it
# (the .cpp beside it when that does). Each source reports its own header findings only.
declare -A headers_of=()
for file in "${changed[@]}"; do
  if [[ $file == *.cpp ]]; then
    if compiled "$file"; then
      headers_of[$file]=${headers_of[$file]:-}
    else
      echo "lint: $file is not in $build's compile database, tidy skips it"
    fi
    continue
  fi
  beside=${file%.h}.cpp
  if [[ -f $beside ]] && grep -q -F "#include \"$file\"" "$beside"; then
    user=$beside
  else
    user=
    for candidate in $(git grep -l -F "#include \"$file\"" -- '*.cpp'); do
      compiled "$candidate" && { user=$candidate; break; }
    done
  fi
  [[ -n $user ]] && headers_of[$user]="${headers_of[$user]:-}${headers_of[$user]:+|}${file//./\\.}"
done

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for source in "${!headers_of[@]}"; do
  filter='^$'
  [[ -n ${headers_of[$source]} ]] && filter="^$root/(${headers_of[$source]})\$"
  printf '%s\n%s\n' "$source" "$filter"
done | xargs -d '\n' -P "$(nproc)" -n 2 sh -c \
  'clang-tidy --quiet -p "$1" --header-filter="$4" --warnings-as-errors="*" "$3" \
     >"$2/$(echo "$3" | tr / _).txt" 2>&1 || touch "$2/failed"' \
  tidy "$build" "$out"
cat "$out"/*.txt 2>/dev/null | grep -v -E '^[0-9]+ (warning|error)s? (generated|treated as errors)' || true
[[ -e $out/failed ]] && status=1

if [[ $status -eq 0 ]]; then
  echo "lint: ${#changed[@]} changed file(s) formatted, tidy clean"
else
  echo "lint: problems in the files changed since $base (above)" >&2
fi
exit $status
