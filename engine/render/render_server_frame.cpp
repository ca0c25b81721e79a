// The end of the frame: sorting, batching, the shadow frustum and the debug overlay, then the
// backend draws the packet; and reading the drawn pixels back.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/render/render_server.h"

namespace engine {
namespace {

constexpr size_t kFrameTimeHistory = 120;

}  // namespace

void RenderServer::AppendBatch(std::vector<Packet2DBatch>& batches, const Packet2DBatch& b) {
  if (!batches.empty()) {
    Packet2DBatch& last = batches.back();
    if (last.texture == b.texture && last.blend == b.blend && last.depthTest == b.depthTest &&
        last.firstIndex + last.indexCount == b.firstIndex) {
      last.indexCount += b.indexCount;
      return;
    }
  }
  batches.push_back(b);
}

void RenderServer::BuildShadowFrustum() {
  packet_.shadows = packet_.light.shadows && !packet_.shadowCasters.empty();
  if (!packet_.shadows) return;
  // Across the light the box spans the casters where they overlap the receivers in view (texels
  // go only where a shadow can be seen: neither a floor far wider than the props nor a caster
  // parked out of sight widens it); along the light it reaches back to the farthest receiver.
  // Receivers beside the box read as lit.
  const Vector3 d = packet_.light.direction;
  const Vector3 up = std::fabs(d.y) > 0.99f ? Vector3::Forward() : Vector3::Up();
  const Matrix4x4 lightToWorld = Matrix4x4::TRS(Vector3::Zero(), Quaternion::LookRotation(d, up), Vector3::One());
  const Matrix4x4 worldToLight = lightToWorld.Inverse();
  auto lightBounds = [&](const std::vector<PacketMesh>& list) {
    Aabb box;
    for (const PacketMesh& m : list)
      box.Encapsulate(TransformBounds(TransformBounds(meshes_.Get(m.mesh)->bounds, m.model), worldToLight));
    return box;
  };
  Aabb ls = lightBounds(packet_.shadowCasters);
  if (const Aabb seen = lightBounds(packet_.opaque); !seen.IsEmpty()) {
    const Aabb casters = ls;
    ls.min.x = std::max(ls.min.x, seen.min.x);
    ls.min.y = std::max(ls.min.y, seen.min.y);
    ls.max.x = std::min(ls.max.x, seen.max.x);
    ls.max.y = std::min(ls.max.y, seen.max.y);
    ls.max.z = std::max(ls.max.z, seen.max.z);
    // No caster over anything in view: any box will do, the casters' own keeps the map valid.
    if (ls.min.x > ls.max.x || ls.min.y > ls.max.y) ls = casters;
  }
  const float pad = 0.02f * std::max((ls.max - ls.min).Magnitude(), 1e-3f);
  packet_.lightViewProjection = Matrix4x4::Ortho(ls.min.x - pad, ls.max.x + pad, ls.min.y - pad, ls.max.y + pad,
                                                 ls.min.z - pad, ls.max.z + pad) *
                                Matrix4x4::Scale({1, 1, -1}) * worldToLight;
}

void RenderServer::BuildDebugOverlay() {
  if (!debugOverlay_) return;
  // Frame time graph at the lower left: one bar per frame up to 40 ms tall (a twelfth of the
  // screen), with a line at 60 fps.
  const float barWidth = std::max(2.0f, float(width_) / 360.0f);
  const float pxPerMs = float(height_) / 480.0f;
  const auto first = static_cast<uint32_t>(overlayIndices_.size());
  const auto addRect = [&](float x, float y, float w, float h, Color col) {
    const Vector3 c[4] = {{x, y, 0}, {x + w, y, 0}, {x + w, y + h, 0}, {x, y + h, 0}};
    AppendQuad(overlayVertices_, overlayIndices_, c, {0, 0, 1, 1}, Color32::From(col));
  };
  addRect(0, 0, barWidth * kFrameTimeHistory, pxPerMs * 40.0f, {0, 0, 0, 0.35f});
  for (size_t i = 0; i < frameTimes_.size(); ++i) {
    float ms = frameTimes_[i] * 1000.0f;
    Color col = ms < 17.0f ? Color{0.4f, 0.9f, 0.5f, 0.9f} : ms < 34.0f ? Color{1.0f, 0.75f, 0.3f, 0.9f}
                                                                          : Color{1.0f, 0.35f, 0.3f, 0.9f};
    addRect(float(i) * barWidth, 0, barWidth * 0.8f, std::min(ms, 40.0f) * pxPerMs, col);
  }
  addRect(0, 16.7f * pxPerMs, barWidth * kFrameTimeHistory, 2, {1, 1, 1, 0.8f});
  overlayPending_.push_back({.texture = white_,
                             .firstIndex = first,
                             .indexCount = static_cast<uint32_t>(overlayIndices_.size()) - first});
  overlayCanvases_.push_back({std::numeric_limits<int>::max(), overlayCanvases_.size(), overlayPending_.size() - 1, 1});
}

void RenderServer::EndFrame() {
  if (!inFrame_) {
    Log::Warn("EndFrame without BeginFrame; ignored");
    return;
  }
  inFrame_ = false;
  const auto now = std::chrono::steady_clock::now();
  frameTimes_.push_back(std::chrono::duration<float>(now - lastFrameEnd_).count());
  lastFrameEnd_ = now;
  if (frameTimes_.size() > kFrameTimeHistory) frameTimes_.erase(frameTimes_.begin());
  BuildDebugOverlay();

  // Opaque front to back (early depth rejects hidden pixels); blended back to front.
  std::stable_sort(packet_.opaque.begin(), packet_.opaque.end(),
                   [](const PacketMesh& a, const PacketMesh& b) { return a.depth < b.depth; });
  std::stable_sort(packet_.transparent.begin(), packet_.transparent.end(),
                   [](const PacketMesh& a, const PacketMesh& b) { return a.depth > b.depth; });
  std::sort(worldItems_.begin(), worldItems_.end(), [](const WorldItem& a, const WorldItem& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.sequence < b.sequence;
  });
  std::stable_sort(overlayCanvases_.begin(), overlayCanvases_.end(),
                   [](const OverlayCanvas& a, const OverlayCanvas& b) { return a.sortingOrder < b.sortingOrder; });

  packet_.vertices = worldVertices_;
  packet_.vertices.insert(packet_.vertices.end(), overlayVertices_.begin(), overlayVertices_.end());
  packet_.indices.reserve(worldIndices_.size() + overlayIndices_.size());
  for (const WorldItem& item : worldItems_) {
    Packet2DBatch b = item.batch;
    b.firstIndex = static_cast<uint32_t>(packet_.indices.size());
    packet_.indices.insert(packet_.indices.end(), worldIndices_.begin() + item.batch.firstIndex,
                           worldIndices_.begin() + item.batch.firstIndex + item.batch.indexCount);
    AppendBatch(packet_.worldBatches, b);
  }
  const auto overlayBase = static_cast<uint32_t>(worldVertices_.size());
  for (const OverlayCanvas& canvas : overlayCanvases_)
    for (size_t i = canvas.firstBatch; i < canvas.firstBatch + canvas.batchCount; ++i) {
      Packet2DBatch b = overlayPending_[i];
      b.firstIndex = static_cast<uint32_t>(packet_.indices.size());
      for (uint32_t k = 0; k < overlayPending_[i].indexCount; ++k)
        packet_.indices.push_back(overlayBase + overlayIndices_[overlayPending_[i].firstIndex + k]);
      AppendBatch(packet_.overlayBatches, b);
    }
  BuildShadowFrustum();
  ReleaseUnusedUiTextures();
  stats_.worldBatches = int(packet_.worldBatches.size());
  stats_.overlayBatches = int(packet_.overlayBatches.size());
  stats_.triangles += int(packet_.indices.size() / 3);
  backend_->Render(packet_);
  hasFrame_ = true;
}

bool RenderServer::ReadPixels(PixelImage& out) {
  if (!hasFrame_) {
    Log::Warn("ReadPixels before any frame was rendered");
    return false;
  }
  if (!backend_->ReadPixels(out)) {
    Log::Warn("ReadPixels: the {} backend keeps no pixels (headless run without a GL context?)",
              backend_->Description());
    return false;
  }
  return true;
}

}  // namespace engine
