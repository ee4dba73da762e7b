#!/usr/bin/env bash
# Installs what is missing, builds the release preset and starts the game with the given arguments.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" release tidemark
exec "$root/build/release/app/tidemark" "$@"
