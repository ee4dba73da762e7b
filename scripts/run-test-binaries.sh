#!/usr/bin/env bash
# Runs each GoogleTest program of a built preset whole, once, in one process: ctest runs every
# test in a process of its own, so state one test leaves behind for the next (a queue, a static)
# shows only here. Window tests (under Xvfb) are left to ctest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
preset=${1:-asan}
cd "$root"
mapfile -t programs < <(ctest --preset "$preset" --show-only=json-v1 | python3 -c '
import json, sys
seen = []
for test in json.load(sys.stdin)["tests"]:
    command = test.get("command") or []
    labels = next((p["value"] for p in test.get("properties", []) if p["name"] == "LABELS"), [])
    if len(command) > 1 and command[1].startswith("--gtest_filter") and "e2e" not in labels:
        if command[0] not in seen:
            seen.append(command[0])
print("\n".join(seen))
')
failed=()
for program in "${programs[@]}"; do
    echo "== $(basename "$program")"
    if ! (cd "$(dirname "$program")" && LSAN_OPTIONS="suppressions=$root/tests/lsan-system.supp" \
            "$program" --gtest_brief=1); then
        failed+=("$(basename "$program")")
    fi
done
if ((${#failed[@]})); then
    echo "failed when run whole: ${failed[*]}" >&2
    exit 1
fi
