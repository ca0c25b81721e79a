#pragma once
// The render server: meshes, textures and materials behind generation-checked handles, and a
// per-frame list of draws that it culls, sorts and batches before a backend draws it. Resources
// are in render_server.cpp, submission in render_server_submit.cpp, the end of the frame in
// render_server_frame.cpp.
//   server.BeginFrame(view, light);
//   server.DrawMesh({.mesh = box, .material = red, .localToWorld = m});
//   server.DrawCanvas(canvas);  // overlay UI on top
//   server.EndFrame();          // draws into the offscreen target; ReadPixels / Present after
#include <chrono>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/handle.h"
#include "engine/math/rect.h"
#include "engine/render/frame_packet.h"
#include "engine/image/pixel_image.h"
#include "engine/render/material.h"
#include "engine/render/mesh_data.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/render_backend.h"
#include "engine/render/render_view.h"
#include "engine/ui/ui_draw_list.h"

namespace engine {

struct MeshDraw {
  MeshId mesh{};
  MaterialId material{};
  Matrix4x4 localToWorld{};
  /// Default true; off for ground planes and effects.
  bool castShadows = true;
};

/// A textured quad in the XY plane of its transform, facing -Z.
struct SpriteDraw {
  /// Null draws the colour alone.
  TextureId texture{};
  /// Part of the texture, in uv units, default all of it.
  Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};
  Color color = Color::White();
  Matrix4x4 localToWorld{};
  /// World units (before localToWorld), default 1x1.
  Vector2 size{1.0f, 1.0f};
  /// 0..1 inside the quad, default the centre.
  Vector2 pivot{0.5f, 0.5f};
  /// Lower orders draw first; equal orders back to front.
  int sortingOrder = 0;
};

/// Camera-facing quads for each live particle.
struct ParticleDraw {
  const ParticleEmitter* emitter = nullptr;
  /// Null uses the built-in soft round dot.
  TextureId texture{};
  bool additive = false;
  int sortingOrder = 0;
  /// Drawn over the scene's meshes instead of hiding behind them (confetti before the camera).
  bool overScene = false;
};

struct RenderStats {
  int meshesSubmitted = 0;
  int meshesDrawn = 0;  ///< after frustum culling
  int worldBatches = 0;
  int overlayBatches = 0;
  int triangles = 0;
};

struct RenderServerDef {
  /// Target size in pixels (the logical screen), default 1080x1920.
  int width = 1080;
  int height = 1920;
  /// Debug overlays (frame time graph, debug lines and rects), default off.
  bool debugOverlay = false;
};

class RenderServer {
 public:
  RenderServer(std::unique_ptr<RenderBackend> backend, const RenderServerDef& def = {});
  ~RenderServer();
  RenderServer(const RenderServer&) = delete;
  RenderServer& operator=(const RenderServer&) = delete;

  /// An invalid mesh logs why and returns a null id.
  MeshId CreateMesh(const MeshData& mesh);
  void DestroyMesh(MeshId id);
  /// Object-space bounds, or an empty box for a stale id.
  Aabb MeshBounds(MeshId id) const;

  TextureId CreateTexture(const TextureDef& def);
  /// Replaces all pixels; the def must match the texture's size and format.
  bool UpdateTexture(TextureId id, const TextureDef& def);
  void DestroyTexture(TextureId id);
  /// The GPU copy of a CPU texture (UI atlases, sprites), uploaded on first use and again when its
  /// Version() changes; freed at the end of the frame after the last reference to it is gone.
  TextureId TextureFor(const TexturePtr& texture);

  MaterialId CreateMaterial(const MaterialDef& def = {});
  bool SetMaterial(MaterialId id, const MaterialDef& def);
  void DestroyMaterial(MaterialId id);

  void SetScreenSize(int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetDebugOverlay(bool on) { debugOverlay_ = on; }
  bool DebugOverlay() const { return debugOverlay_; }

  void BeginFrame(const RenderView& view, const DirectionalLight& light = {});
  void DrawMesh(const MeshDraw& draw);
  void DrawSprite(const SpriteDraw& draw);
  void DrawParticles(const ParticleDraw& draw);
  /// Copies the canvas into the frame (world canvases go over the scene's meshes, overlays on top).
  void DrawCanvas(const UIDrawList& canvas);
  /// Debug lines (world units) and rect outlines (screen pixels); dropped while the overlay is off.
  void DrawDebugLine(Vector3 from, Vector3 to, Color color);
  void DrawDebugRect(Rect screenRect, Color color);
  /// Culls, sorts and batches the frame and has the backend draw it.
  void EndFrame();

  /// The last frame, rows bottom-first; false (with a warning) without a GPU backend or frame.
  bool ReadPixels(PixelImage& out);
  /// Shows the last frame in the current window framebuffer of the given drawable size.
  void Present(int drawableWidth, int drawableHeight) { backend_->Present(drawableWidth, drawableHeight); }

  const RenderStats& LastFrameStats() const { return stats_; }
  /// The last frame as the backend saw it (tests read the draw order from it).
  const FramePacket& LastFramePacket() const { return packet_; }
  std::string BackendDescription() const { return backend_->Description(); }

 private:
  struct MeshRecord {
    Aabb bounds;
    uint32_t indexCount = 0;
  };
  struct CachedTexture {
    std::weak_ptr<const Texture> source;
    TextureId id;
    uint64_t version = 0;
  };
  struct TextureRecord {
    int width = 0;
    int height = 0;
    TextureFormat format = TextureFormat::Rgba8;
  };
  /// A world-space 2D item waiting for the depth sort at the end of the frame.
  struct WorldItem {
    int sortingOrder = 0;
    float depth = 0.0f;
    size_t sequence = 0;
    Packet2DBatch batch;  ///< indices into pendingWorld vertices
  };

  float DepthOf(Vector3 worldPoint) const;
  void AppendQuad(std::vector<UIVertex>& verts, std::vector<uint32_t>& idx, const Vector3 corners[4],
                  Rect uv, Color32 color);
  void AddWorldItem(int sortingOrder, Vector3 centre, Packet2DBatch batch);
  static void AppendBatch(std::vector<Packet2DBatch>& batches, const Packet2DBatch& b);
  void BuildShadowFrustum();
  void BuildDebugOverlay();
  /// Drops the GPU copies of UI textures that nothing else holds any more.
  void ReleaseUnusedUiTextures();

  std::unique_ptr<RenderBackend> backend_;
  HandlePool<MeshTag, MeshRecord> meshes_;
  HandlePool<TextureTag, TextureRecord> textures_;
  HandlePool<MaterialTag, MaterialDef> materials_;
  std::unordered_map<uint64_t, CachedTexture> uiTextures_;  ///< by Texture::Id()
  TextureId white_;
  TextureId softDot_;
  int width_;
  int height_;
  bool debugOverlay_;
  bool inFrame_ = false;
  bool hasFrame_ = false;

  FramePacket packet_;
  RenderStats stats_;
  Matrix4x4 frustum_;
  Vector3 cameraForward_;
  Vector3 cameraRight_;
  Vector3 cameraUp_;
  // World 2D geometry is gathered per item, then copied into the packet in sorted order.
  std::vector<UIVertex> worldVertices_;
  std::vector<uint32_t> worldIndices_;
  std::vector<WorldItem> worldItems_;
  struct OverlayCanvas {
    int sortingOrder;
    size_t sequence;
    size_t firstBatch;
    size_t batchCount;
  };
  std::vector<UIVertex> overlayVertices_;
  std::vector<uint32_t> overlayIndices_;
  std::vector<Packet2DBatch> overlayPending_;
  std::vector<OverlayCanvas> overlayCanvases_;
  std::vector<float> frameTimes_;  ///< seconds, newest last
  std::chrono::steady_clock::time_point lastFrameEnd_;
};

}  // namespace engine
