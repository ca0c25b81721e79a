# shellcheck shell=bash
# Shared by play, test and bench: where the build folders are and how to configure them.
# Sourced, not run. Callers set -euo pipefail themselves.
#   PRANKPOSE_BUILD_DIR  base build folder (default <repo>/build; the sanitizer and release
#                        builds go next to it as <base>-asan and <base>-release)
#   PRANKPOSE_JOBS       parallel build and test jobs (default: number of cores)

PRANKPOSE_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
PRANKPOSE_BUILD_DIR="${PRANKPOSE_BUILD_DIR:-$PRANKPOSE_ROOT/build}"
PRANKPOSE_JOBS="${PRANKPOSE_JOBS:-$(nproc)}"

# ccache hashes paths relative to the repository and ignores the build folder, so every clone
# and build folder on the machine shares one cache (CI's fresh clone included).
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PRANKPOSE_ROOT}"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-true}"
# The test targets use precompiled headers; ccache caches those compiles only with this sloppiness.
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"

pp_say() { printf '\n== %s\n' "$*"; }

# pp_configure DIR -DNAME=VALUE...
# Runs CMake only when DIR has no Ninja build yet or its cache disagrees with one of the given
# values; otherwise lets Ninja re-run it if a CMakeLists.txt changed.
pp_configure() {
  local dir="$1"
  shift
  local cache="$dir/CMakeCache.txt"
  if [[ -f "$cache" ]] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$cache"; then
    echo "$dir was configured for another generator; starting it afresh with Ninja"
    rm -rf "$cache" "$dir/CMakeFiles"
  fi
  local fresh=0 arg name value
  [[ -f "$dir/build.ninja" && -f "$cache" ]] || fresh=1
  for arg in "$@"; do
    name="${arg#-D}"
    value="${name#*=}"
    name="${name%%=*}"
    grep -qxE "${name}:[A-Z]+=${value}" "$cache" 2>/dev/null || fresh=1
  done
  if [[ $fresh -eq 1 ]]; then
    cmake -S "$PRANKPOSE_ROOT" -B "$dir" -G Ninja "$@"
  else
    # Regenerates when a CMakeLists.txt changed, so the target list is current.
    ninja -C "$dir" build.ninja >/dev/null
  fi
}

# pp_build DIR [TARGET...]
pp_build() {
  local dir="$1"
  shift
  ninja -C "$dir" -j "$PRANKPOSE_JOBS" "$@"
}

# The browser build: emscripten's CMake toolchain and the third-party prefix of scripts/web-deps.
PRANKPOSE_WEB_BUILD_DIR="${PRANKPOSE_WEB_BUILD_DIR:-$PRANKPOSE_BUILD_DIR-web}"
# emscripten's optimised links run its JS optimiser, which needs Debian's node-acorn from here.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

# pp_configure_web DIR -DNAME=VALUE...
pp_configure_web() {
  local dir="$1"
  shift
  local deps root
  deps="$("$PRANKPOSE_ROOT/scripts/web-deps")"
  root="$(em-config EMSCRIPTEN_ROOT)"
  # Every library path in the cache points into the prefix: a new prefix needs a fresh cache.
  if [[ "$(cat "$dir/web-deps.txt" 2>/dev/null)" != "$deps" ]]; then
    rm -rf "$dir/CMakeCache.txt" "$dir/CMakeFiles"
    mkdir -p "$dir"
    echo "$deps" >"$dir/web-deps.txt"
  fi
  pp_configure "$dir" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/Modules/Platform/Emscripten.cmake" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)" -DPRANKPOSE_WEB_DEPS="$deps" "$@"
}
