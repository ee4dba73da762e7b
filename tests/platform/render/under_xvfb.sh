#!/bin/sh
# Runs a test program on a virtual X display, 1280 x 720 unless TIDEMARK_XVFB_SCREEN gives
# another size (WIDTHxHEIGHT). Exit code 77 (ctest: skipped) when xvfb-run is not installed. TIDEMARK_E2E_PRELOAD, when set, is preloaded into the test program
# (and what it starts) but not into the X server.
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "xvfb-run is not installed: skipping the window test"
    exit 77
fi
exec xvfb-run -a -s "-screen 0 ${TIDEMARK_XVFB_SCREEN:-1280x720}x24" env LD_PRELOAD="${TIDEMARK_E2E_PRELOAD:-}" "$@"
