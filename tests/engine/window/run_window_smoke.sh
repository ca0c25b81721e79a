#!/usr/bin/env bash
# Runs the windowed path (SDL window, GL context, renderer, present) under a virtual X display.
set -euo pipefail
binary="$1"
shift
exec xvfb-run -a -s "-screen 0 1280x1024x24" env SDL_VIDEODRIVER=x11 "$binary" "$@"
