#!/bin/sh
# Runs a test program on a virtual 1280 x 720 X display. Exit code 77 (ctest: skipped) when
# xvfb-run is not installed. TIDEMARK_E2E_PRELOAD, when set, is preloaded into the test program
# (and what it starts) but not into the X server.
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "xvfb-run is not installed: skipping the window test"
    exit 77
fi
exec xvfb-run -a -s "-screen 0 1280x720x24" env LD_PRELOAD="${TIDEMARK_E2E_PRELOAD:-}" "$@"
