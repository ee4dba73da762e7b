#!/usr/bin/env bash
# scripts/check-layers on small trees made here: each case writes a few files, runs the check
# and compares its verdict (and, for a failure, the file and line it names).
#   tests/scripts/check_layers_test.sh REPOSITORY_ROOT
set -uo pipefail
repo=${1:?usage: check_layers_test.sh REPOSITORY_ROOT}
check="$repo/scripts/check-layers"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# run_case NAME EXPECT(pass|fail) WHERE FILE=INCLUDE-LINE...
#   WHERE: the "file:line" a failure must name ("-" for a pass).
run_case() {
  local name=$1 expect=$2 where=$3
  shift 3
  local tree="$work/tree"
  rm -rf "$tree"
  mkdir -p "$tree"
  local entry file line
  for entry in "$@"; do
    file=${entry%%=*}
    line=${entry#*=}
    mkdir -p "$tree/$(dirname "$file")"
    printf '%s\n' "$line" >>"$tree/$file"
  done
  local output rc
  output=$("${CHECK:-$check}" "$tree" 2>&1)
  rc=$?
  if [[ $expect == pass && $rc -ne 0 ]] ||
    [[ $expect == fail && ($rc -ne 1 || $output != *"$where"*) ]]; then
    echo "FAIL: $name (expected $expect at $where, exit $rc)"
    echo "$output" | sed 's/^/    /'
    failures=$((failures + 1))
  fi
}

# Downward and own-folder includes.
run_case "gameplay reads the progression store" pass - \
  'gameplay/run/a.cpp=#include "core/store/custom_user_data.h"'
run_case "gameplay reads the catalogue records" pass - \
  'gameplay/a.cpp=#include "core/catalogue/song_enums.h"'
run_case "a folder includes itself and the platform" pass - \
  'scenes/a.cpp=#include "scenes/b.h"' 'scenes/a.cpp=#include "platform/engine/engine.h"'
run_case "a header beside the file" pass - \
  'content/a.cpp=#include "b.h"' 'content/b.h=#include <vector>'
run_case "an allowed neighbour of one level" pass - \
  'ownsongs/import/a.cpp=#include "framework/states/b.h"'
run_case "two rooms of one folder" pass - \
  'progression/gold/a.cpp=#include "progression/skins/b.h"' \
  'progression/skins/b.h=#include "progression/gold/c.h"'
run_case "the renderer includes SDL and GL" pass - \
  'platform/render/a.cpp=#include <SDL.h>' 'platform/render/a.cpp=#include <epoxy/gl.h>'

# Includes that break the table.
run_case "gameplay reaches up into the run driver" fail gameplay/a.cpp:1 \
  'gameplay/a.cpp=#include "app/run/run_driver.h"'
run_case "gameplay reaches sideways into the gallery" fail gameplay/a.cpp:2 \
  'gameplay/a.cpp=#include "core/store/custom_user_data.h"' \
  'gameplay/a.cpp=#include "progression/gallery/gallery.h"'
run_case "the store reaches up into gameplay" fail core/store/a.h:1 \
  'core/store/a.h=#include "gameplay/run/global_infos.h"'
run_case "the platform reaches into content" fail platform/engine/a.cpp:1 \
  'platform/engine/a.cpp=#include "content/note_data.h"'
run_case "a neighbour of one level that is not allowed" fail framework/ui/a.cpp:1 \
  'framework/ui/a.cpp=#include "ownsongs/import/b.h"'
run_case "a relative include up the tree" fail content/a.cpp:1 \
  'content/a.cpp=#include "../gameplay/b.h"' 'gameplay/b.h=#pragma once'
run_case "game code includes a test helper" fail gameplay/a.cpp:1 \
  'gameplay/a.cpp=#include "tests/common/temporary_directory.h"' \
  'tests/common/temporary_directory.h=#pragma once'
run_case "game code includes SDL" fail gameplay/a.cpp:1 'gameplay/a.cpp=#include <SDL.h>'
run_case "game code includes GL" fail app/a.cpp:1 'app/a.cpp=#  include <epoxy/gl.h>'
run_case "game code includes SDL through a platform header" fail scenes/a.cpp:1 \
  'scenes/a.cpp=#include "platform/render/window_input.h"' \
  'platform/render/window_input.h=#include "platform/render/sdl_handles.h"' \
  'platform/render/sdl_handles.h=#include <SDL.h>'
run_case "the engine includes SDL" fail platform/engine/a.cpp:1 \
  'platform/engine/a.cpp=#include <SDL2/SDL.h>'

# A table whose neighbours of one level allow both directions: the loop is refused.
sed 's|^SAME_LEVEL = \[|SAME_LEVEL = [("framework", "ownsongs"),|' "$check" >"$work/check-loop"
chmod +x "$work/check-loop"
CHECK="$work/check-loop" run_case "a loop between neighbours" fail "loop" \
  'ownsongs/import/a.cpp=#include "framework/states/b.h"' \
  'framework/states/b.h=#include "ownsongs/import/c.h"'

# --counts: includes between top folders, counted per pair; own-folder and system includes not.
rm -rf "$work/tree"
mkdir -p "$work/tree/gameplay" "$work/tree/scenes"
printf '#include "gameplay/b.h"\n#include "gameplay/b.h"\n#include "scenes/c.h"\n#include <vector>\n' \
  >"$work/tree/scenes/a.cpp"
printf '#pragma once\n' >"$work/tree/gameplay/b.h"
printf '#pragma once\n' >"$work/tree/scenes/c.h"
counted=$("$check" --counts "$work/tree" 2>&1)
if [[ $counted != "scenes (6) -> gameplay (4): 2" ]]; then
  echo "FAIL: --counts on a small tree"
  echo "$counted" | sed 's/^/    /'
  failures=$((failures + 1))
fi

if ! "$check" "$repo" >"$work/repo.txt" 2>&1; then
  echo "FAIL: the repository breaks its own level table"
  sed 's/^/    /' "$work/repo.txt"
  failures=$((failures + 1))
fi

[[ $failures -eq 0 ]] && echo "check-layers: all cases behave"
exit $((failures > 0))
