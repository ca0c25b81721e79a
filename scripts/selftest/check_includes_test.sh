#!/usr/bin/env bash
# Each case writes one include line into one file of a scratch tree and expects the checker to
# flag it (naming the file and line, and, where the case gives one, the rule) or let it pass.
# The tree cases write several files (CMake lists, a module graph of their own) first.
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
flag|engine/ui/text.cpp|#include "engine/render/mesh.h"|engine/ui may not include engine/render (engine/ui may include engine/core engine/math engine/image;
flag|engine/core/object.cpp|#include "engine/physics/rigidbody.h"|engine/core may not include engine/physics
flag|engine/image/image.cpp|#include "engine/ui/texture.h"|engine/image may not include engine/ui
flag|engine/ui/text.cpp|#include "engine/nowhere/thing.h"|engine/ui may not include engine/nowhere
flag|engine/newmodule/thing.cpp|#include "engine/core/log.h"|module engine/newmodule has no row
flag|framework/core/game_manager.cpp|#include "framework/ui/common_ui.h"|framework/core may not include framework/ui
flag|framework/core/preferences_manager.cpp|#include "framework/publishing/publish_manager.h"|framework/core may not include framework/publishing
flag|framework/ui/settings_screen.cpp|#include "framework/publishing/social_screen.h"|framework/ui may not include framework/publishing
flag|framework/animation/ui_animation.cpp|#include "engine/physics/rigidbody.h"|framework/animation may not include engine/physics
flag|framework/world/billboard.cpp|#include "framework/ui/common_ui.h"|framework/world may not include framework/ui
flag|game/stage/main_scene.cpp|#include "game/pranks/ani_parents.h"|game/stage may not include game/pranks
flag|app/main.cpp|#include "framework/world/raycaster.h"|app may not include framework/world
pass|engine/render/mesh.cpp|#include "engine/ui/canvas.h"
pass|engine/setup/engine_setup.cpp|#include "engine/physics/physics_system.h"
pass|framework/ui/common_ui.cpp|#include "framework/core/common_ui_base.h"
pass|framework/publishing/social_screen.cpp|#include "framework/world/sprite_atlas_manager.h"
pass|framework/publishing/rate_app_screen.h|#include "framework/ui/rate_app_dialog.h"
pass|framework/register_framework.cpp|#include "framework/publishing/register_publishing_components.h"
pass|game/posing/ik_control.cpp|#include "game/stage/main_scene.h"
pass|game/register_game.cpp|#include "framework/register_framework.h"
pass|tests/framework/core/game_manager_test.cpp|#include "framework/ui/common_ui.h"
pass|bench/ui/ui_rebuild.cpp|#include "game/stage/main_scene.h"
'

# expected | text the output must hold | files: PATH=CONTENT, separated by " ;; " (CONTENT takes \n).
# A modules.txt at the top of the tree is given to the checker as its graph.
tree_cases='
flag|engine/ui/CMakeLists.txt:2: engine_ui links engine_render: engine/ui may not depend on engine/render|engine/render/CMakeLists.txt=prankpose_library(engine_render SOURCES mesh.cpp PUBLIC_LIBS engine_core engine_ui) ;; engine/ui/CMakeLists.txt=prankpose_library(engine_ui SOURCES text.cpp\n  PUBLIC_LIBS engine_core engine_render)
flag|framework/core/CMakeLists.txt:3: framework_core links framework_ui|framework/ui/CMakeLists.txt=prankpose_library(framework_ui SOURCES common_ui.cpp) ;; framework/core/CMakeLists.txt=prankpose_library(framework_core SOURCES game_manager.cpp)\ntarget_link_libraries(framework_core\n  PUBLIC framework_ui)
flag|game/stage/CMakeLists.txt:1: game_stage links game_pranks|game/pranks/CMakeLists.txt=prankpose_library(game_pranks SOURCES chair.cpp PUBLIC_LIBS game_stage) ;; game/stage/CMakeLists.txt=prankpose_library(game_stage SOURCES main_scene.cpp PRIVATE_LIBS game_pranks)
pass||engine/render/CMakeLists.txt=prankpose_library(engine_render SOURCES mesh.cpp # engine_window would be wrong\n  PUBLIC_LIBS engine_core engine_ui PRIVATE_LIBS PkgConfig::EPOXY) ;; engine/ui/CMakeLists.txt=prankpose_library(engine_ui SOURCES text.cpp PUBLIC_LIBS engine_core)
pass||engine/audio/CMakeLists.txt=add_library(engine_audio_device STATIC device.cpp)\nprankpose_library(engine_audio SOURCES mixer.cpp PRIVATE_LIBS engine_audio_device)
flag|modules.txt:1: the module graph has a cycle: engine/math -> engine/core -> engine/math|modules.txt=engine/math engine/core\nengine/core engine/math ;; engine/core/object.cpp=#include "engine/math/vector3.h"
flag|modules.txt:2: the module graph has a cycle: engine/ui -> engine/render -> engine/ui|modules.txt=engine/core\nengine/ui engine/core engine/render\nengine/render engine/core engine/ui ;; engine/render/mesh.cpp=#include "engine/ui/canvas.h"
flag|modules.txt:1: engine/core may include engine/maths, which has no row|modules.txt=engine/core engine/maths\nengine/math ;; engine/core/object.cpp=#include "engine/core/object.h"
flag|modules.txt:3: engine/core has a second row|modules.txt=engine/core\nengine/math\nengine/core engine/math ;; engine/core/object.cpp=#include "engine/core/object.h"
pass||modules.txt=# a comment line\nengine/core engine/math # why\n\nengine/math ;; engine/core/object.cpp=#include "engine/math/vector3.h"
'

passed=0
failed=0
# verdict EXPECTED WANT CASE OUTPUT STATUS
verdict() {
  local expected="$1" want="$2" name="$3" output="$4" status="$5" got=pass
  [[ $status -ne 0 ]] && got=flag
  if [[ $got == flag && -n "$want" && "$output" != *"$want"* ]]; then
    got="flag without '$want'"
  fi
  if [[ $got == "$expected" ]]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAIL check-includes: $name: expected $expected, got $got"
    echo "$output" | sed 's/^/    /'
  fi
}

while IFS='|' read -r expected file line want; do
  [[ -n "$expected" ]] || continue
  rm -rf "${scratch:?}"/*
  mkdir -p "$scratch/$(dirname "$file")"
  printf '%b\n' "$line" >"$scratch/$file"
  status=0
  output="$("$checker" "$scratch" 2>&1)" || status=$?
  # A flagged line must name the file and line number, so the fault can be found.
  if [[ $status -ne 0 && "$output" != *"$file:"[0-9]* ]]; then
    verdict "$expected" "$file:<line>" "$file: '$line'" "$output" "$status"
  else
    verdict "$expected" "$want" "$file: '$line'" "$output" "$status"
  fi
done <<<"$cases"

while IFS='|' read -r expected want files; do
  [[ -n "$expected" ]] || continue
  rm -rf "${scratch:?}"/*
  rest="$files"
  while [[ -n "$rest" ]]; do
    entry="${rest%% ;; *}"
    [[ "$entry" == "$rest" ]] && rest="" || rest="${rest#* ;; }"
    mkdir -p "$scratch/$(dirname "${entry%%=*}")"
    printf '%b\n' "${entry#*=}" >"$scratch/${entry%%=*}"
  done
  args=()
  [[ -f "$scratch/modules.txt" ]] && args=(--modules "$scratch/modules.txt")
  status=0
  output="$("$checker" "${args[@]}" "$scratch" 2>&1)" || status=$?
  verdict "$expected" "$want" "tree ${files:0:60}..." "$output" "$status"
done <<<"$tree_cases"

echo "check-includes cases: $passed passed, $failed failed"
[[ $failed -eq 0 ]]


