#!/usr/bin/env bash
# Remakes everything in assets/ that the tools produce: note files, the song catalogue and
# song rows, the rendered audio, the paintings and their table, the splash shapes, the studio's
# surface tiles and the sound effects.
# Usage: tools/make-assets.sh [BUILD_DIR]   (default build/release; configured if missing)
# Needs fluidsynth, the FluidR3 GM soundfont and oggenc (scripts/tool-packages.txt).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
assets=$root/assets
soundfont=/usr/share/sounds/sf2/FluidR3_GM.sf2
probe_gain=0.5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [ ! -f "$build/build.ninja" ]; then
    cmake --preset release -B "$build" >/dev/null
fi
ninja -C "$build" songgen paintgen splashgen texgen sfxgen wavcheck songdata >/dev/null
bin=$build/tools

render() {  # render MIDI GAIN WAV
    fluidsynth -ni -q -g "$2" -F "$3" -r 44100 "$soundfont" "$1" >/dev/null 2>&1
}

rms() { "$bin/wavcheck/wavcheck" "$1" | sed -E 's/.*rms (-?[0-9.]+) dBFS.*/\1/'; }

# One song: a probe render sets the gain for a common loudness, the final render is checked
# (length, silence, clipping), encoded, and its lead is compared with its accompaniment.
# The synthesiser plays songgen's render MIDI: the note file minus its tab track.
make_song() {
    local name=$1 seconds=$2 serial=$3
    render "$work/render/$name.mid" $probe_gain "$work/$name.probe.wav"
    local gain
    gain=$("$bin/wavcheck/wavcheck" "$work/$name.probe.wav" --suggest-gain $probe_gain)
    render "$work/render/$name.mid" "$gain" "$work/$name.wav"
    "$bin/wavcheck/wavcheck" "$work/$name.wav" --expect "$seconds" > "$work/$name.report"
    oggenc -Q -q 3 -s "$serial" -o "$assets/songs/$name.ogg" "$work/$name.wav"
    render "$work/render/$name.lead.mid" "$gain" "$work/$name.lead.wav"
    render "$work/render/$name.band.mid" "$gain" "$work/$name.band.wav"
    awk -v lead="$(rms "$work/$name.lead.wav")" -v band="$(rms "$work/$name.band.wav")" -v g="$gain" \
        'BEGIN { printf "  gain %s, lead %.1f dB above the accompaniment\n", g, lead - band }' >> "$work/$name.report"
    rm -f "$work/$name".*.wav "$work/$name.wav"
}

echo "== songs"
mkdir -p "$assets/songs"
"$bin/songgen/songgen" "$assets" --render "$work/render"
pids=()
serial=1
while IFS=$'\t' read -r name seconds; do
    make_song "$name" "$seconds" $serial &
    pids+=($!)
    serial=$((serial + 1))
done < "$work/render/manifest.tsv"
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
cat "$work"/*.report
[ $failed -eq 0 ] || { echo "make-assets: a song render failed its check" >&2; exit 1; }
echo "== song data assets (analysis tracks of the rendered audio)"
"$bin/songdata/songdata" "$assets"

echo "== paintings"
"$bin/paintgen/paintgen" "$assets"
echo "== splashes"
"$bin/splashgen/splashgen" "$assets/splashes"
echo "== studio tiles"
"$bin/texgen/texgen" "$assets/textures"
echo "== sound effects"
"$bin/sfxgen/sfxgen" "$assets/sfx"
du -sh "$assets"
