#!/usr/bin/env bash
# Each case writes one include line into one file of a scratch tree and expects the checker to
# flag it or let it pass.
set -euo pipefail

checker="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/check-includes"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# expected | file | include line
cases='
flag|engine/core/runtime.cpp|#include "framework/core/game_manager.h"
flag|engine/ui/button.h|#include "game/stage/main_scene.h"
flag|engine/render/render_server.cpp|#include <app/game_app.h>
flag|framework/ui/common_ui.cpp|#include "game/stage/main_ui.h"
flag|framework/core/sound_manager.h|  #  include "app/trace_writer.h"
flag|game/stage/main_scene.cpp|#include "app/autoplay.h"
pass|framework/ui/common_ui.cpp|#include "engine/ui/button.h"
pass|game/stage/main_scene.cpp|#include "framework/core/game_manager.h"
pass|app/game_app.cpp|#include "game/register_game.h"
pass|tests/engine/core/runtime_test.cpp|#include "game/register_game.h"
flag|engine/ui/text.cpp|#include "engine/physics/detail/shape_builder.h"
flag|game/posing/ik_control.cpp|#include "game/pranks/detail/limb_motion.h"
flag|tests/engine/ui/text_test.cpp|#include "engine/render/detail/batcher.h"
flag|bench/ui/ui_rebuild.cpp|#include "engine/physics/detail/contact_tracker.h"
pass|engine/physics/physics_world.cpp|#include "engine/physics/detail/shape_builder.h"
pass|engine/render/gles3/device.cpp|#include "engine/render/gles3/detail/gl_shaders.h"
pass|tests/engine/physics/detail/contact_tracker_test.cpp|#include "engine/physics/detail/contact_tracker.h"
pass|tests/game/pranks/ani_ctrl_test.cpp|#include "game/pranks/detail/limb_motion.h"
pass|bench/render/render_frame_bench.cpp|#include "engine/render/gles3/detail/gl_shaders.h"
flag|game/stage/stage.cpp|#include <btBulletDynamicsCommon.h>
flag|framework/core/body.h|#include "bullet/BulletDynamics/Dynamics/btRigidBody.h"
flag|engine/render/mesh.cpp|#include <BulletCollision/CollisionShapes/btBoxShape.h>
flag|game/pose.cpp|#include <LinearMath/btVector3.h>
flag|engine/core/shape.h|#include <BulletCollision/Gimpact/gim_math.h>
flag|engine/ui/anything.cpp|#include "btBulletCollisionCommon.h"
pass|engine/physics/detail/world.cpp|#include <btBulletDynamicsCommon.h>
pass|engine/physics/detail/gimpact.cpp|#include <BulletCollision/Gimpact/gim_math.h>
pass|game/pose.cpp|#include "game/posing/bt_helpers.h"
pass|tests/engine/physics/raw_test.cpp|#include <btBulletDynamicsCommon.h>
pass|bench/physics/step_bench.cpp|#include <btBulletDynamicsCommon.h>
pass|engine/ui/button.h|#include "engine/ui/button.h"
flag|engine/ui/image.cpp|#include <epoxy/gl.h>
flag|app/main.cpp|  #  include <EGL/egl.h>
flag|engine/video/frame.cpp|#include <GLES3/gl3.h>
flag|game/x.cpp|#include <GL/gl.h>
pass|engine/render/gles3/device.cpp|#include <epoxy/gl.h>
flag|engine/render/renderer.cpp|#include <SDL.h>
flag|game/input.cpp|#include <SDL2/SDL_events.h>
pass|engine/window/sdl_window.cpp|#include <SDL.h>
pass|engine/audio/mixer.cpp|#include <SDL_mixer.h>
pass|engine/platform/sdl/clipboard.cpp|#include <SDL2/SDL_clipboard.h>
pass|tests/engine/audio/mixer_test.cpp|#include <SDL.h>
flag|engine/core/store.cpp|#include <sqlite3.h>
pass|engine/prefs/detail/db.cpp|#include <sqlite3.h>
flag|engine/prefs/web.cpp|#include <curl/curl.h>
pass|engine/web/detail/multi.cpp|#include <curl/curl.h>
flag|engine/render/video_texture.cpp|extern "C" {\n#include <libavcodec/avcodec.h>\n}
flag|engine/render/scale.cpp|#include <libswscale/swscale.h>
pass|engine/video/decoder.cpp|#include <libavformat/avformat.h>
flag|engine/core/trace.cpp|#include <spdlog/spdlog.h>
flag|engine/core/logx.cpp|#include <spdlog/sinks/base_sink.h>
pass|engine/core/log.cpp|#include <spdlog/spdlog.h>
flag|game/stage/stage.cpp|#include <nlohmann/json.hpp>
flag|engine/platform/profile.cpp|#include <nlohmann/json_fwd.hpp>
pass|engine/core/data_document.cpp|#include <nlohmann/json.hpp>
flag|engine/ui/texture.cpp|#include <stb_image.h>
flag|engine/image/image_codec.cpp|#include <stb_image_write.h>
flag|engine/render/screenshot.cpp|#include <png.h>
flag|framework/web/image_cache.cpp|#include <jpeglib.h>
pass|engine/image/image_codec.cpp|#include <png.h>
pass|engine/image/image_codec.cpp|#include <jpeglib.h>
flag|engine/ui/font.cpp|#include <ft2build.h>
flag|engine/ui/text.cpp|#include <freetype/freetype.h>
pass|engine/ui/detail/font_face.cpp|#include <ft2build.h>
pass|game/stage/stage.cpp|// #include <SDL.h> is kept out of here
'

passed=0
failed=0
while IFS='|' read -r expected file line; do
  [[ -n "$expected" ]] || continue
  rm -rf "${scratch:?}"/*
  mkdir -p "$scratch/$(dirname "$file")"
  printf '%b\n' "$line" >"$scratch/$file"
  status=0
  output="$("$checker" "$scratch" 2>&1)" || status=$?
  got=pass
  [[ $status -ne 0 ]] && got=flag
  # A flagged line must name the file and line number, so the fault can be found.
  if [[ $got == flag && "$output" != *"$file:"[0-9]* ]]; then
    got="flag without file:line"
  fi
  if [[ $got == "$expected" ]]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAIL check-includes: $file: '$line' expected $expected, got $got"
    echo "$output" | sed 's/^/    /'
  fi
done <<<"$cases"

echo "check-includes cases: $passed passed, $failed failed"
[[ $failed -eq 0 ]]
