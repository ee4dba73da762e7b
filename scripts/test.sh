#!/usr/bin/env bash
# The whole test suite: installs what is missing, builds the asan preset, runs ctest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" asan
cd "$root"
ctest --preset asan "$@"
