#!/usr/bin/env bash
# Runs the windowed path (SDL window, GL context, renderer, present) under a virtual X display.
# Leak checking is off here only: SDL's EGL teardown unloads Mesa's driver while the driver still
# holds memory, which a sanitizer build would report against our run.
set -euo pipefail
binary="$1"
shift
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
exec xvfb-run -a -s "-screen 0 1280x1024x24" env SDL_VIDEODRIVER=x11 "$binary" "$@"
