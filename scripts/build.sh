#!/usr/bin/env bash
# Configures and builds one preset (default: release): scripts/build.sh [PRESET] [TARGET...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
preset=${1:-release}
shift || true
cd "$root"
[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" >/dev/null
if [[ $# -gt 0 ]]; then
  cmake --build --preset "$preset" --target "$@"
else
  cmake --build --preset "$preset"
fi
