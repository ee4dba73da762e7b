#!/usr/bin/env bash
# Makes the Debian package from the release build and proves it on its own: unpacks it into a
# scratch root and starts the unpacked binary headless from /, with no source tree to lean on.
# Usage: scripts/package.sh   (prints the package's path)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" release tidemark tidemark_icons >/dev/null
cd "$root/build/release"
cpack -G DEB >/dev/null
deb=$(ls -t "$root"/build/release/tidemark_*_amd64.deb | head -n 1)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg -x "$deb" "$scratch/root"
mkdir "$scratch/data"
cd /
env -u TIDEMARK_ASSETS_DIR "$scratch/root/usr/bin/tidemark" --headless --flow expect:StateHome \
    --data-dir "$scratch/data" >/dev/null
echo "$deb"
