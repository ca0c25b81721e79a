/*
 * Draws a Runtime's scene through a RenderServer, driven by a hook on the Render phase. A rendered
 * frame picks a camera and a light, submits meshes, sprites, particles, canvases and debug
 * drawings between BeginFrame and EndFrame, then releases stale cache entries and saves the
 * screenshots due. The caches map scene objects to server ids: primitive meshes by their
 * parameters, file meshes by asset address and materials by renderer id. Materials carry the
 * number of the frame that last used them, which is how the sweep finds idle ones.
 */
#include "engine/render/scene_renderer.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/camera.h"
#include "engine/core/display_poses.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/image/image_codec.h"
#include "engine/render/light.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

// The layer number selects one bit of the camera's mask: layer 5 is visible when the mask contains
// 0x20. With no camera the mask test is skipped.
bool Visible(const Component& c, const Camera* camera) {
  if (!c.IsActiveAndEnabled()) return false;
  return !camera || (camera->cullingMask >> c.Owner().Layer()) & 1u;
}

}  // namespace

SceneRenderer::SceneRenderer(Runtime& runtime, RenderServer& server) : runtime_(runtime), server_(server) {
  // The hook captures this, so the object must stay at its address until the destructor removes
  // the hook.
  hook_ = runtime_.AddHook(FramePhase::Render, [this] { RenderFrame(); });
}

// Calls into both the runtime and the server, so both must outlive this object.
SceneRenderer::~SceneRenderer() {
  runtime_.RemoveHook(hook_);
  for (auto& [key, id] : primitiveMeshes_) server_.DestroyMesh(id);
  for (auto& [key, m] : fileMeshes_) server_.DestroyMesh(m.id);
  for (auto& [key, m] : materials_) server_.DestroyMaterial(m.id);
}

// The frame is matched for equality with Time::FrameCount() when rendering. Several requests for
// one frame are kept apart and each is saved.
void SceneRenderer::RequestScreenshot(uint64_t frame, std::string path) {
  screenshots_.emplace_back(frame, std::move(path));
}

MeshId SceneRenderer::MeshFor(const MeshFilter& filter) {
  if (filter.mesh) {
    // A new entry has an empty source, which differs from the asset, so a first upload takes the
    // same path as a reused address.
    FileMesh& m = fileMeshes_[filter.mesh.get()];
    // An address reused by a newer mesh asset must not find the old upload.
    if (m.source.lock() != filter.mesh) {
      server_.DestroyMesh(m.id);
      m = {filter.mesh, server_.CreateMesh(*filter.mesh)};
    }
    return m.id;
  }
  const PrimitiveDef d = filter.Primitive();
  // Primitives with equal parameters share one mesh. The corner radius is written as 0 unless the
  // shape uses it, so two plain shapes differing only in that field still get the same key.
  const std::string key = fmt::format("{}|{}|{}|{}|{}|{}", int(d.shape), d.size.x, d.size.y, d.size.z,
                                      d.shape == PrimitiveShape::RoundedBox ? d.cornerRadius : 0.0f, d.segments);
  // The mesh is built only when the key is new, and then stays until the destructor, as the sweeps
  // in RenderFrame don't touch this cache.
  auto [it, fresh] = primitiveMeshes_.try_emplace(key);
  if (fresh) it->second = server_.CreateMesh(MakePrimitive(d));
  return it->second;
}

// Keeps one server material per renderer and writes the renderer's current values to it on every
// call, so changed fields show in the same frame.
MaterialId SceneRenderer::MaterialFor(const MeshRenderer& r) {
  CachedMaterial& m = materials_[r.Id()];
  const MaterialDef def{.color = r.color,
                        .texture = server_.TextureFor(r.texture),
                        .uvScale = r.uvScale,
                        .shading = r.shading,
                        .blend = r.blend,
                        .smoothness = r.smoothness,
                        .receiveShadows = r.receiveShadows};
  // A renderer seen for the first time has no material yet: make one instead of warning.
  if (m.id.IsNull() || !server_.SetMaterial(m.id, def)) m.id = server_.CreateMaterial(def);
  // Without this stamp the sweep at the end of RenderFrame would destroy the material.
  m.frame = frame_;
  return m.id;
}

void SceneRenderer::RenderFrame() {
  const uint64_t index = Time::FrameCount();
  // In this mode a frame without a request returns before frame_ advances, so nothing is drawn and
  // the caches stay as they are.
  if (onlyScreenshotFrames_ &&
      std::none_of(screenshots_.begin(), screenshots_.end(), [&](const auto& s) { return s.first == index; }))
    return;
  ++frame_;
  const Camera* camera = Camera::MainOf(runtime_);
  const DisplayPoses* display = runtime_.System<DisplayPoses>();
  // Objects and camera both take their display pose when that system exists, so they are drawn
  // from the same set of poses.
  auto drawnAt = [display](const Transform& t) { return display ? display->LocalToWorld(t) : t.LocalToWorldMatrix(); };
  RenderView view;
  if (camera) {
    const Transform& t = camera->GetTransform();
    const Pose at = display ? display->WorldPose(t) : Pose{t.Position(), t.Rotation()};
    view = {.viewProjection = camera->ProjectionMatrix() * Camera::WorldToCameraMatrix(at.position, at.rotation),
            .position = at.position,
            .rotation = at.rotation,
            .clearColor = camera->backgroundColor};
  }
  DirectionalLight light;
  // The first active light wins; with none, the defaults of DirectionalLight apply.
  for (const Light* l : runtime_.Enabled<Light>())
    if (l->IsActiveAndEnabled()) {
      light = l->ToDirectionalLight();
      break;
    }
  server_.BeginFrame(view, light);
  // Without a camera there is no world to see; overlay UI still draws.
  if (camera) {
    for (const MeshRenderer* r : runtime_.Enabled<MeshRenderer>()) {
      if (!Visible(*r, camera)) continue;
      const MeshFilter* filter = r->GetComponent<MeshFilter>();
      if (!filter) continue;
      MeshId mesh = MeshFor(*filter);
      // Leaving before MaterialFor also leaves the renderer's material unstamped, so the sweep
      // below releases it.
      if (mesh.IsNull()) continue;
      server_.DrawMesh({.mesh = mesh,
                        .material = MaterialFor(*r),
                        .localToWorld = drawnAt(r->GetTransform()),
                        .castShadows = r->castShadows});
    }
    for (const SpriteRenderer* s : runtime_.Enabled<SpriteRenderer>()) {
      if (!Visible(*s, camera) || !s->sprite || !s->sprite->texture) continue;
      const Sprite& sp = *s->sprite;
      // Converts pixels to world units: a 64 by 32 pixel rect at 100 pixels per unit is 0.64 by
      // 0.32. A value of zero or less falls back to 100, which avoids dividing by zero.
      const float ppu = sp.pixelsPerUnit > 0 ? sp.pixelsPerUnit : 100.0f;
      server_.DrawSprite({.texture = server_.TextureFor(sp.texture),
                          .uvRect = sp.UvRect(),
                          .color = s->color,
                          .localToWorld = drawnAt(s->GetTransform()),
                          .size = {sp.rect.width / ppu, sp.rect.height / ppu},
                          .pivot = sp.pivot,
                          .sortingOrder = s->sortingOrder});
    }
    for (const ParticleSystem* p : runtime_.Enabled<ParticleSystem>())
      if (Visible(*p, camera) && p->Emitter().HasLiveParticles())
        server_.DrawParticles({.emitter = &p->Emitter(),
                               .additive = p->additive,
                               .sortingOrder = p->sortingOrder,
                               .overScene = p->overScene});
  }
  if (UISystem* ui = runtime_.System<UISystem>())
    for (const UIDrawList* list : ui->DrawLists())
      if (camera || list->space == RenderMode::ScreenSpaceOverlay) server_.DrawCanvas(*list);
  // The drawers must run before EndFrame, since the debug draw calls do nothing outside a frame.
  if (server_.DebugOverlay())
    for (auto& draw : debugDrawers_) draw(server_);
  server_.EndFrame();

  // Materials of renderers that drew nothing this frame (disabled, destroyed) are let go.
  std::erase_if(materials_, [&](auto& entry) {
    if (entry.second.frame == frame_) return false;
    server_.DestroyMaterial(entry.second.id);
    return true;
  });
  // The sweep has to follow EndFrame, because the packet refers to meshes by id and their bounds
  // are looked up there for the shadow frustum.
  std::erase_if(fileMeshes_, [&](auto& entry) {
    if (!entry.second.source.expired()) return false;
    server_.DestroyMesh(entry.second.id);
    return true;
  });

  // Pixels exist only once EndFrame has rendered, so the requests are served last. A request is
  // erased whether or not it succeeded: a failed one is logged and kept in screenshotErrors_, not
  // tried again.
  for (auto it = screenshots_.begin(); it != screenshots_.end();) {
    if (it->first != index) {
      ++it;
      continue;
    }
    PixelImage image;
    std::string error;
    if (!server_.ReadPixels(image))
      error = fmt::format("{}: frame {} has no pixels to save", it->second, index);
    else if (const Result<void> written = WritePng(image, it->second); written.HasError())
      error = written.GetError();
    else
      Log::Info("Screenshot of frame {} saved to {}", index, it->second);
    if (!error.empty()) {
      Log::Error("Screenshot failed: {}", error);
      screenshotErrors_.push_back(error);
    }
    it = screenshots_.erase(it);
  }
}

}  // namespace engine
