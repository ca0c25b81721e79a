#pragma once
// Draws the running scene each frame from its components: the main camera, the first Light, every
// MeshRenderer with its MeshFilter, SpriteRenderers, ParticleSystems, then the UI's canvases. It
// runs in the runtime's render hook; create it after the UISystem so the canvases are rebuilt first,
// and destroy it before the runtime and the server.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/render/render_server.h"

namespace engine {

class SceneRenderer {
 public:
  SceneRenderer(Runtime& runtime, RenderServer& server);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  /// Saves frame `frame` (counted from 0) as a PNG once it has been rendered.
  void RequestScreenshot(uint64_t frame, std::string path);
  /// Screenshots that could not be taken or written, each naming the file and why (also logged as errors).
  const std::vector<std::string>& ScreenshotErrors() const { return screenshotErrors_; }
  /// Screenshots still waiting for their frame, as (frame, file): at the end of a run, those the
  /// run ended before.
  const std::vector<std::pair<uint64_t, std::string>>& PendingScreenshots() const { return screenshots_; }
  /// Headless screenshot runs: draw only the frames a screenshot asks for, the rest cost no GL work.
  void SetRenderOnlyScreenshotFrames(bool on) { onlyScreenshotFrames_ = on; }
  /// Called with the server inside the frame while its debug overlay is on (physics lines, UI rects).
  void AddDebugDrawer(std::function<void(RenderServer&)> drawer) { debugDrawers_.push_back(std::move(drawer)); }

  /// One frame; the render hook calls it.
  void RenderFrame();

 private:
  MeshId MeshFor(const class MeshFilter& filter);
  MaterialId MaterialFor(const class MeshRenderer& renderer);

  Runtime& runtime_;
  RenderServer& server_;
  Runtime::HookId hook_ = 0;
  std::unordered_map<std::string, MeshId> primitiveMeshes_;  ///< by shape and size
  struct FileMesh {
    std::weak_ptr<const MeshData> source;
    MeshId id;
  };
  std::unordered_map<const MeshData*, FileMesh> fileMeshes_;
  struct CachedMaterial {
    MaterialId id;
    uint64_t frame = 0;  ///< last frame it was used
  };
  std::unordered_map<ObjectId, CachedMaterial> materials_;  ///< by MeshRenderer
  std::vector<std::pair<uint64_t, std::string>> screenshots_;
  std::vector<std::string> screenshotErrors_;
  std::vector<std::function<void(RenderServer&)>> debugDrawers_;
  uint64_t frame_ = 0;
  bool onlyScreenshotFrames_ = false;
};

}  // namespace engine
