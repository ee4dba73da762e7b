#!/usr/bin/env bash
# Installs the build tree into a fresh prefix and checks what a desktop needs of it: the binary
# starts to its home screen from there with no source tree (its assets found from its own
# location), the desktop entry, icons, metainfo and man page are in place and valid.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
data=$(mktemp -d)
trap 'rm -rf "$prefix" "$data"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/tidemark share/tidemark/assets/data/catalogue.json \
    share/applications/tidemark.desktop share/metainfo/io.github.tidemark.Tidemark.metainfo.xml \
    share/man/man6/tidemark.6 share/icons/hicolor/{32x32,48x48,64x64,128x128,256x256}/apps/tidemark.png; do
    [[ -f "$prefix/$file" ]] || { echo "missing: $file"; exit 1; }
done

# From another folder, with no assets folder named: the installed assets are the ones read.
cd /
env -u TIDEMARK_ASSETS_DIR ASAN_OPTIONS=detect_leaks=0 "$prefix/bin/tidemark" --headless \
    --flow expect:StateHome --data-dir "$data" >/dev/null
"$prefix/bin/tidemark" --version | grep -q '^tidemark [0-9]'

if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$prefix/share/applications/tidemark.desktop"
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$prefix/share/metainfo/io.github.tidemark.Tidemark.metainfo.xml"
fi
echo "installed and started from $prefix"
