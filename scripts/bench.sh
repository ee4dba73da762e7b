#!/usr/bin/env bash
# The speed and memory figures of the release build against their bars, as one table. Whole
# processes are timed from outside (GNU time: wall, CPU, peak resident memory), each the median
# of RUNS runs after one warm-up; window rows run under Xvfb with Mesa's software OpenGL.
#
#   scripts/bench.sh [--runs N] [--soak MINUTES] [--only ROW...]
#
# Rows: bot, home, flows, window, launch, frames, ownsongs; the 20-minute window soak runs only
# with --soak (it takes that long). Inputs are made under build/release/bench/inputs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=5
soak=0
only=()
while [[ $# -gt 0 ]]; do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --soak) soak=$2; shift 2 ;;
    --only) shift; while [[ $# -gt 0 && $1 != --* ]]; do only+=("$1"); shift; done ;;
    *) echo "bench.sh: unknown option $1 (see the head of the script)" >&2; exit 2 ;;
  esac
done

build=$root/build/release
game=$build/app/tidemark
inputs=$build/bench/inputs
"$root/scripts/build.sh" release tidemark flow_bench >/dev/null
mkdir -p "$inputs"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

wanted() { [[ ${#only[@]} -eq 0 ]] || [[ " ${only[*]} " == *" $1 "* ]]; }

rows=()
# row FIGURE MEASURED BAR VERDICT
row() { rows+=("$1|$2|$3|$4"); }
# verdict VALUE BAR [VALUE BAR]: "meets" when each VALUE <= its BAR
verdict() {
  awk -v v="$1" -v b="$2" -v v2="${3:-0}" -v b2="${4:-0}" \
    'BEGIN { print (v <= b && v2 <= b2 ? "meets" : "over") }'
}
median() { sort -g | awk '{ a[NR] = $1 } END { print (NR % 2 ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2) }'; }

# timed OUT CMD...: RUNS runs after a warm-up; OUT gets "wall cpu peakMB" medians.
timed() {
  local out=$1; shift
  local log=$scratch/times
  : >"$log"
  "$@" >/dev/null 2>&1 || true
  for ((i = 0; i < runs; i++)); do
    /usr/bin/time -a -o "$log" -f '%e %U %S %M' "$@" >/dev/null 2>"$scratch/stderr" ||
      { echo "bench.sh: $* failed:" >&2; cat "$scratch/stderr" >&2; exit 1; }
  done
  local wall cpu peak
  wall=$(awk '{ print $1 }' "$log" | median)
  cpu=$(awk '{ print $2 + $3 }' "$log" | median)
  peak=$(awk '{ print $4 / 1024 }' "$log" | median)
  echo "$wall $cpu $peak" >"$out"
}

# A returning player's data folder: the tutorial played and lost (no painting finished, so no
# gold waits to be collected at the start).
returning=$scratch/returning
mkdir -p "$returning"
"$game" --headless --data-dir "$returning" \
  --flow "wait:2,play:miss,tap:continue,play:miss,expect:StateResult" >/dev/null

if wanted bot; then
  timed "$scratch/bot" "$game" --headless --autoplay --song Orbix --data-dir "$returning"
  read -r wall cpu peak <"$scratch/bot"
  row "headless bot run of Orbix (98.8 s), wall" "$(printf '%.2f s (%.0fx), CPU %.2f s' "$wall" \
    "$(awk -v w="$wall" 'BEGIN { print 98.8 / w }')" "$cpu")" "0.20 s" "$(verdict "$wall" 0.20)"
  row "headless bot run of Orbix, peak" "$(printf '%.1f MB' "$peak")" "80 MB" "$(verdict "$peak" 80)"
fi

if wanted home; then
  timed "$scratch/home" "$game" --headless --flow expect:StateHome --data-dir "$returning"
  read -r wall cpu peak <"$scratch/home"
  row "headless start to the home state, wall" "$(printf '%.2f s, CPU %.2f s' "$wall" "$cpu")" \
    "0.10 s" "$(verdict "$wall" 0.10)"
  row "headless start to the home state, peak" "$(printf '%.1f MB' "$peak")" "80 MB" \
    "$(verdict "$peak" 80)"
fi

if wanted flows; then
  # One run through the gallery: a painting, its song list, a run the bot loses, the result.
  cycle="tap:DawnHills,tap:Orbix,play:miss,tap:continue,play:miss,expect:StateResult,tap:home"
  peaks=()
  for count in 3 12 36 300; do
    steps=$(for ((i = 0; i < count; i++)); do printf '%s,' "$cycle"; done)
    flowRuns=$runs
    ((count < 300)) || runs=1
    timed "$scratch/flow$count" "$game" --headless --flow "${steps%,}" --data-dir "$returning"
    runs=$flowRuns
    read -r _ _ peak <"$scratch/flow$count"
    peaks+=("$(printf '%.0f' "$peak")")
  done
  most=$(printf '%s\n' "${peaks[@]}" | sort -g | tail -1)
  row "headless gallery flows, 3 / 12 / 36 / 300 runs, peak" "${peaks[0]} / ${peaks[1]} / \
${peaks[2]} / ${peaks[3]} MB" "150 MB" "$(verdict "$most" 150)"
  growth=$((peaks[3] - peaks[1]))
  row "  the same, 300 runs against 12" "+$growth MB" "flat (+5 MB)" "$(verdict "$growth" 5)"
fi

# in_window W H ARGS...: the game in a virtual display of that size; prints its log's frame line.
in_window() {
  local width=$1 height=$2; shift 2
  local data=$scratch/window-$width
  rm -rf "$data"
  cp -r "$returning" "$data"
  /usr/bin/time -o "$scratch/window-time" -f '%M' xvfb-run -a -s "-screen 0 ${width}x${height}x24" \
    "$game" --window-size "$width" "$height" --data-dir "$data" "$@" >/dev/null 2>&1
  grep -o 'median [0-9.]* ms, p99 [0-9.]* ms' "$data/tidemark.log" | tail -1
}
peak_of_last_window() { awk '{ printf "%.0f", $1 / 1024 }' "$scratch/window-time"; }

if wanted window || wanted frames; then
  for size in "1280 720" "1920 1080"; do
    read -r width height <<<"$size"
    frame=$(in_window "$width" "$height" --song Orbix --autoplay --seconds 30)
    peak=$(peak_of_last_window)
    bar=$([[ $width == 1280 ]] && echo 200 || echo 250)
    wanted window && row "window, Orbix 30 s at ${width}x${height}, peak" "$peak MB" "$bar MB" \
      "$(verdict "$peak" "$bar")"
    if [[ $width == 1920 ]] && wanted frames; then
      median=$(awk '{ print $2 }' <<<"$frame")
      p99=$(awk '{ print $5 }' <<<"$frame")
      row "frame at 1920x1080, run, median / p99" "$median / $p99 ms" "6 / 12 ms" \
        "$(verdict "$median" 6 "$p99" 12)"
    fi
  done
  if wanted frames; then
    frame=$(in_window 1920 1080 --seconds 20)
    median=$(awk '{ print $2 }' <<<"$frame")
    p99=$(awk '{ print $5 }' <<<"$frame")
    row "frame at 1920x1080, gallery (quiet), median / p99" "$median / $p99 ms" "6 / 12 ms" \
      "$(verdict "$median" 6 "$p99" 12)"
  fi
fi

if ((soak > 0)) && wanted window; then
  # Menus and runs in the window for SOAK minutes: the resident memory of the first minute
  # against the last one's.
  cycle="tap:DawnHills,tap:Orbix,play:miss,tap:continue,play:miss,expect:StateResult,tap:home,wait:5"
  steps=$(for ((i = 0; i < soak * 4; i++)); do printf '%s,' "$cycle"; done)
  data=$scratch/soak
  cp -r "$returning" "$data"
  xvfb-run -a -s "-screen 0 1280x720x24" "$game" --data-dir "$data" --flow "${steps%,}" \
    >/dev/null 2>&1 &
  sleep 5
  pid=$(pgrep -n -f "tidemark --data-dir $data" || true)
  samples=()
  for ((s = 0; s < soak * 6; s++)); do
    [[ -n $pid && -r /proc/$pid/status ]] || break
    samples+=("$(awk '/VmRSS/ { printf "%.0f", $2 / 1024 }' "/proc/$pid/status")")
    sleep 10
  done
  [[ -n $pid ]] && kill "$pid" 2>/dev/null || true
  wait || true
  first=$(printf '%s\n' "${samples[@]:0:6}" | sort -g | tail -1)
  last=$(printf '%s\n' "${samples[@]: -6}" | sort -g | tail -1)
  row "window, $soak min of menus and runs, RSS" "$first -> $last MB" "flat (+5 MB)" \
    "$(verdict $((last - first)) 5)"
fi

if wanted launch; then
  : >"$scratch/launch"
  for ((i = 0; i < runs; i++)); do
    xvfb-run -a -s "-screen 0 1280x720x24" "$build/bench/flow_bench" --window 2>/dev/null |
      awk '/^launch to the home screen drawn/ { print $NF + 0 }' >>"$scratch/launch"
  done
  launch=$(median <"$scratch/launch")
  row "launch to the first drawn home screen, window" "$launch ms" "300 ms" \
    "$(verdict "$launch" 300)"
fi

if wanted ownsongs; then
  # The own-song list over a music folder of 50,000 songs (sparse files, no disk taken) against
  # one of a single song: the same flow must take the same time.
  make_folder() {
    python3 - "$1" "$2" <<'EOF'
import os, sys
root, count = sys.argv[1], int(sys.argv[2])
for i in range(count):
    folder = os.path.join(root, "album%d" % (i // 500))
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, "track %05d.mp3" % i)
    if not os.path.exists(path):
        with open(path, "wb") as f:
            f.truncate(3_000_000)
EOF
  }
  [[ -d $inputs/music-1 ]] || make_folder "$inputs/music-1" 1
  [[ -d $inputs/music-50000 ]] || make_folder "$inputs/music-50000" 50000
  steps="tap:DawnHills,tap:Your Songs,wait:4,drag:300,drag:-300,drag:600,wait:6"
  for count in 1 50000; do
    timed "$scratch/own$count" "$game" --headless --data-dir "$returning" \
      --music-dir "$inputs/music-$count" --flow "$steps"
  done
  read -r one _ _ <"$scratch/own1"
  read -r many _ _ <"$scratch/own50000"
  row "own-song list, 12 s flow, 1 / 50,000 files, wall" "$one / $many s" "flat (1.5x)" \
    "$(verdict "$(awk -v a="$one" -v b="$many" 'BEGIN { print b / a }')" 1.5)"
fi

printf '%s\n' "${rows[@]}" | awk -F'|' '
  BEGIN { printf "%-56s %-34s %-14s %s\n", "figure", "measured", "bar", "" }
  { printf "%-56s %-34s %-14s %s\n", $1, $2, $3, $4 }'
