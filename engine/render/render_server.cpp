#include "engine/render/render_server.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr size_t kFrameTimeHistory = 120;

uint32_t Slot(uint32_t index) { return index - 1; }

// True when the box lies wholly outside one clip plane (conservative: never culls a visible box).
bool OutsideFrustum(const Aabb& box, const Matrix4x4& viewProjection) {
  int outside[6] = {};
  for (int corner = 0; corner < 8; ++corner) {
    Vector3 p{(corner & 1) ? box.max.x : box.min.x, (corner & 2) ? box.max.y : box.min.y,
              (corner & 4) ? box.max.z : box.min.z};
    Vector4 c = viewProjection * Vector4{p, 1.0f};
    outside[0] += c.x < -c.w;
    outside[1] += c.x > c.w;
    outside[2] += c.y < -c.w;
    outside[3] += c.y > c.w;
    outside[4] += c.z < -c.w;
    outside[5] += c.z > c.w;
  }
  return std::any_of(std::begin(outside), std::end(outside), [](int n) { return n == 8; });
}

Color32 Rgba(Color c) { return Color32::From(c); }

}  // namespace

void FramePacket::Clear() {
  opaque.clear();
  transparent.clear();
  shadowCasters.clear();
  vertices.clear();
  indices.clear();
  worldBatches.clear();
  overlayBatches.clear();
  worldLines.clear();
  overlayLines.clear();
  shadows = false;
}

RenderServer::RenderServer(std::unique_ptr<RenderBackend> backend, const RenderServerDef& def)
    : backend_(std::move(backend)), width_(def.width), height_(def.height), debugOverlay_(def.debugOverlay) {
  if (width_ <= 0 || height_ <= 0) {
    Log::Warn("RenderServer: screen size {}x{} is not positive; using 1080x1920", width_, height_);
    width_ = 1080;
    height_ = 1920;
  }
  const uint8_t white[4] = {255, 255, 255, 255};
  white_ = CreateTexture({.width = 1, .height = 1, .pixels = white, .byteCount = 4, .linear = false});
  constexpr int kDot = 64;
  std::vector<uint8_t> dot(kDot * kDot);
  for (int y = 0; y < kDot; ++y)
    for (int x = 0; x < kDot; ++x) {
      float dx = (float(x) + 0.5f) / kDot * 2 - 1, dy = (float(y) + 0.5f) / kDot * 2 - 1;
      float fall = std::max(0.0f, 1.0f - (dx * dx + dy * dy));
      dot[size_t(y * kDot + x)] = static_cast<uint8_t>(fall * fall * 255.0f + 0.5f);
    }
  softDot_ = CreateTexture({.width = kDot,
                            .height = kDot,
                            .format = TextureFormat::R8,
                            .pixels = dot.data(),
                            .byteCount = dot.size(),
                            .mipmaps = true});
  lastFrameEnd_ = std::chrono::steady_clock::now();
}

RenderServer::~RenderServer() {
  meshes_.ForEach([&](MeshId id, MeshRecord&) { backend_->DestroyMesh(Slot(id.index)); });
  textures_.ForEach([&](TextureId id, TextureRecord&) { backend_->DestroyTexture(Slot(id.index)); });
}

// [SECTION] Resources

MeshId RenderServer::CreateMesh(const MeshData& mesh) {
  if (std::string why = mesh.Validate(); !why.empty()) {
    Log::Warn("CreateMesh: {}; no mesh created", why);
    return {};
  }
  MeshId id = meshes_.Insert({mesh.Bounds(), static_cast<uint32_t>(mesh.indices.size())});
  if (!backend_->CreateMesh(Slot(id.index), mesh)) {
    Log::Warn("CreateMesh: the backend could not upload {} vertices", mesh.vertices.size());
    meshes_.Erase(id);
    return {};
  }
  return id;
}

void RenderServer::DestroyMesh(MeshId id) {
  if (!meshes_.Contains(id)) return;
  backend_->DestroyMesh(Slot(id.index));
  meshes_.Erase(id);
}

Aabb RenderServer::MeshBounds(MeshId id) const {
  const MeshRecord* r = meshes_.Get(id);
  return r ? r->bounds : Aabb{};
}

TextureId RenderServer::CreateTexture(const TextureDef& def) {
  if (def.width <= 0 || def.height <= 0 || def.width > 16384 || def.height > 16384) {
    Log::Warn("CreateTexture: size {}x{} is outside 1..16384", def.width, def.height);
    return {};
  }
  const size_t need = size_t(def.width) * size_t(def.height) * size_t(BytesPerPixel(def.format));
  if (def.pixels && def.byteCount != need) {
    Log::Warn("CreateTexture: {}x{} needs {} bytes of pixels, got {}", def.width, def.height, need, def.byteCount);
    return {};
  }
  TextureId id = textures_.Insert({def.width, def.height, def.format});
  if (!backend_->CreateTexture(Slot(id.index), def)) {
    Log::Warn("CreateTexture: the backend could not create a {}x{} texture", def.width, def.height);
    textures_.Erase(id);
    return {};
  }
  return id;
}

bool RenderServer::UpdateTexture(TextureId id, const TextureDef& def) {
  const TextureRecord* r = textures_.Get(id);
  if (!r) {
    Log::Warn("UpdateTexture: texture id is stale or null (destroyed already?)");
    return false;
  }
  const size_t need = size_t(r->width) * size_t(r->height) * size_t(BytesPerPixel(r->format));
  if (def.width != r->width || def.height != r->height || def.format != r->format || !def.pixels ||
      def.byteCount != need) {
    Log::Warn("UpdateTexture: expected {}x{} pixels ({} bytes) of the format it was created with", r->width,
              r->height, need);
    return false;
  }
  backend_->UpdateTexture(Slot(id.index), def);
  return true;
}

TextureId RenderServer::TextureFor(const TexturePtr& texture) {
  if (!texture) return {};
  const auto pixels = [&] {
    return TextureDef{.width = texture->Width(),
                      .height = texture->Height(),
                      .pixels = reinterpret_cast<const uint8_t*>(texture->Pixels().data()),
                      .byteCount = texture->Pixels().size() * sizeof(Color32)};
  };
  auto [it, fresh] = uiTextures_.try_emplace(texture->Id());
  CachedTexture& c = it->second;
  const TextureRecord* record = textures_.Get(c.id);
  if (!fresh && record && c.version == texture->Version()) return c.id;
  if (record && record->width == texture->Width() && record->height == texture->Height()) {
    UpdateTexture(c.id, pixels());
  } else {
    // New, or resized (a font atlas that grew): a fresh GPU texture of the new size.
    DestroyTexture(c.id);
    c.id = CreateTexture(pixels());
  }
  c.source = texture;
  c.version = texture->Version();
  return c.id;
}

void RenderServer::DestroyTexture(TextureId id) {
  if (!textures_.Contains(id)) return;
  if (id == white_ || id == softDot_) {
    Log::Warn("DestroyTexture: the server's built-in textures stay alive");
    return;
  }
  backend_->DestroyTexture(Slot(id.index));
  textures_.Erase(id);
}

MaterialId RenderServer::CreateMaterial(const MaterialDef& def) { return materials_.Insert(def); }

bool RenderServer::SetMaterial(MaterialId id, const MaterialDef& def) {
  MaterialDef* m = materials_.Get(id);
  if (!m) {
    Log::Warn("SetMaterial: material id is stale or null");
    return false;
  }
  *m = def;
  return true;
}

void RenderServer::DestroyMaterial(MaterialId id) { materials_.Erase(id); }

void RenderServer::SetScreenSize(int width, int height) {
  if (width <= 0 || height <= 0) {
    Log::Warn("SetScreenSize: {}x{} is not positive; keeping {}x{}", width, height, width_, height_);
    return;
  }
  width_ = width;
  height_ = height;
}

// [SECTION] Frame submission

void RenderServer::BeginFrame(const RenderView& view, const DirectionalLight& light) {
  if (inFrame_) Log::Warn("BeginFrame: the previous frame was never ended; its draws are dropped");
  inFrame_ = true;
  packet_.Clear();
  packet_.width = width_;
  packet_.height = height_;
  packet_.view = view;
  packet_.light = light;
  packet_.light.direction = light.direction.Normalized();
  if (packet_.light.direction == Vector3::Zero()) packet_.light.direction = Vector3::Down();
  stats_ = {};
  frustum_ = view.viewProjection;
  cameraForward_ = view.rotation * Vector3::Forward();
  cameraRight_ = view.rotation * Vector3::Right();
  cameraUp_ = view.rotation * Vector3::Up();
  worldVertices_.clear();
  worldIndices_.clear();
  worldItems_.clear();
  overlayVertices_.clear();
  overlayIndices_.clear();
  overlayPending_.clear();
  overlayCanvases_.clear();
}

float RenderServer::DepthOf(Vector3 worldPoint) const {
  return Vector3::Dot(worldPoint - packet_.view.position, cameraForward_);
}

void RenderServer::DrawMesh(const MeshDraw& draw) {
  if (!inFrame_) {
    Log::Warn("DrawMesh outside BeginFrame/EndFrame; ignored");
    return;
  }
  const MeshRecord* mesh = meshes_.Get(draw.mesh);
  const MaterialDef* material = materials_.Get(draw.material);
  if (!mesh || !material) {
    Log::Warn("DrawMesh: {} id is stale or null (destroyed, or never created?)", mesh ? "material" : "mesh");
    return;
  }
  ++stats_.meshesSubmitted;
  const Aabb world = TransformBounds(mesh->bounds, draw.localToWorld);
  PacketMesh item{draw.mesh, *material, draw.localToWorld, draw.localToWorld.Inverse().Transposed(),
                  DepthOf(world.Center()), draw.castShadows};
  if (!item.material.texture.IsNull() && !textures_.Contains(item.material.texture)) item.material.texture = {};
  if (draw.castShadows && material->blend == BlendMode::Opaque) packet_.shadowCasters.push_back(item);
  if (OutsideFrustum(world, frustum_)) return;
  ++stats_.meshesDrawn;
  stats_.triangles += int(mesh->indexCount / 3);
  (material->blend == BlendMode::Opaque ? packet_.opaque : packet_.transparent).push_back(item);
}

void RenderServer::AppendQuad(std::vector<UIVertex>& verts, std::vector<uint32_t>& idx, const Vector3 corners[4],
                              Rect uv, Color32 color) {
  const auto base = static_cast<uint32_t>(verts.size());
  verts.push_back({corners[0], {uv.XMin(), uv.YMin()}, color});
  verts.push_back({corners[1], {uv.XMax(), uv.YMin()}, color});
  verts.push_back({corners[2], {uv.XMax(), uv.YMax()}, color});
  verts.push_back({corners[3], {uv.XMin(), uv.YMax()}, color});
  idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void RenderServer::AddWorldItem(int sortingOrder, Vector3 centre, Packet2DBatch batch) {
  worldItems_.push_back({sortingOrder, DepthOf(centre), worldItems_.size(), batch});
}

void RenderServer::DrawSprite(const SpriteDraw& draw) {
  if (!inFrame_) {
    Log::Warn("DrawSprite outside BeginFrame/EndFrame; ignored");
    return;
  }
  TextureId tex = draw.texture.IsNull() ? white_ : draw.texture;
  if (!textures_.Contains(tex)) {
    Log::Warn("DrawSprite: texture id is stale (destroyed?)");
    return;
  }
  Vector3 c[4];
  const float x0 = -draw.pivot.x * draw.size.x, y0 = -draw.pivot.y * draw.size.y;
  const float x1 = x0 + draw.size.x, y1 = y0 + draw.size.y;
  const Vector3 local[4] = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
  for (int i = 0; i < 4; ++i) c[i] = draw.localToWorld.MultiplyPoint3x4(local[i]);
  const auto first = static_cast<uint32_t>(worldIndices_.size());
  AppendQuad(worldVertices_, worldIndices_, c, draw.uvRect, Rgba(draw.color));
  AddWorldItem(draw.sortingOrder, (c[0] + c[2]) * 0.5f,
               {.texture = tex, .firstIndex = first, .indexCount = 6, .depthTest = true});
}

void RenderServer::DrawParticles(const ParticleDraw& draw) {
  if (!inFrame_ || !draw.emitter) {
    Log::Warn("DrawParticles: {}; ignored", draw.emitter ? "outside BeginFrame/EndFrame" : "no emitter given");
    return;
  }
  TextureId tex = draw.texture.IsNull() ? softDot_ : draw.texture;
  if (!textures_.Contains(tex)) {
    Log::Warn("DrawParticles: texture id is stale (destroyed?)");
    return;
  }
  std::span<const Particle> ps = draw.emitter->Particles();
  if (ps.empty()) return;
  const auto first = static_cast<uint32_t>(worldIndices_.size());
  Vector3 centre;
  for (const Particle& p : ps) {
    Vector3 r = cameraRight_ * (p.size * 0.5f), u = cameraUp_ * (p.size * 0.5f);
    const Vector3 c[4] = {p.position - r - u, p.position + r - u, p.position + r + u, p.position - r + u};
    AppendQuad(worldVertices_, worldIndices_, c, {0, 0, 1, 1}, Rgba(p.color));
    centre += p.position;
  }
  AddWorldItem(draw.sortingOrder, centre / float(ps.size()),
               {.texture = tex,
                .firstIndex = first,
                .indexCount = static_cast<uint32_t>(ps.size() * 6),
                .blend = draw.additive ? Blend2D::Additive : Blend2D::Alpha,
                .depthTest = true});
}

void RenderServer::DrawCanvas(const UIDrawList& canvas) {
  if (!inFrame_) {
    Log::Warn("DrawCanvas outside BeginFrame/EndFrame; ignored");
    return;
  }
  const size_t nv = canvas.vertices.size();
  for (size_t i = 0; i < canvas.indices.size(); ++i)
    if (canvas.indices[i] >= nv) {
      Log::Warn("DrawCanvas: index {} at {} is past the {} vertices; canvas skipped", canvas.indices[i], i, nv);
      return;
    }
  for (const UIDrawBatch& b : canvas.batches)
    if (size_t(b.firstIndex) + b.indexCount > canvas.indices.size() || b.indexCount % 3 != 0) {
      Log::Warn("DrawCanvas: batch [{}, +{}) does not fit the {} indices in whole triangles; canvas skipped",
                b.firstIndex, b.indexCount, canvas.indices.size());
      return;
    }
  const bool world = canvas.space == RenderMode::WorldSpace;
  std::vector<UIVertex>& verts = world ? worldVertices_ : overlayVertices_;
  std::vector<uint32_t>& idx = world ? worldIndices_ : overlayIndices_;
  const auto base = static_cast<uint32_t>(verts.size());
  Vector3 centre;
  for (const UIVertex& v : canvas.vertices) {
    UIVertex out = v;
    if (world) {
      out.position = canvas.localToWorld.MultiplyPoint3x4(v.position);
      centre += out.position;
    }
    verts.push_back(out);
  }
  if (nv) centre /= float(nv);
  const size_t firstBatch = overlayPending_.size();
  for (const UIDrawBatch& b : canvas.batches) {
    if (b.indexCount == 0) continue;
    TextureId tex = b.texture ? TextureFor(b.texture) : white_;
    if (tex.IsNull()) tex = white_;
    const auto first = static_cast<uint32_t>(idx.size());
    for (uint32_t i = 0; i < b.indexCount; ++i) idx.push_back(base + canvas.indices[b.firstIndex + i]);
    Packet2DBatch pb{.texture = tex, .firstIndex = first, .indexCount = b.indexCount};
    if (world)
      AddWorldItem(canvas.sortingOrder, centre, pb);
    else
      overlayPending_.push_back(pb);
  }
  if (!world)
    overlayCanvases_.push_back(
        {canvas.sortingOrder, overlayCanvases_.size(), firstBatch, overlayPending_.size() - firstBatch});
}

void RenderServer::DrawDebugLine(Vector3 from, Vector3 to, Color color) {
  if (!debugOverlay_ || !inFrame_) return;
  packet_.worldLines.push_back({from, {}, Rgba(color)});
  packet_.worldLines.push_back({to, {}, Rgba(color)});
}

void RenderServer::DrawDebugRect(Rect r, Color color) {
  if (!debugOverlay_ || !inFrame_) return;
  const Vector3 c[4] = {{r.XMin(), r.YMin(), 0}, {r.XMax(), r.YMin(), 0}, {r.XMax(), r.YMax(), 0}, {r.XMin(), r.YMax(), 0}};
  for (int i = 0; i < 4; ++i) {
    packet_.overlayLines.push_back({c[i], {}, Rgba(color)});
    packet_.overlayLines.push_back({c[(i + 1) % 4], {}, Rgba(color)});
  }
}

// [SECTION] End of frame: sort, batch, shadows, overlay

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
  // Fit the light's box around everything drawn this frame, so no caster or receiver falls off it.
  Aabb scene;
  auto add = [&](const std::vector<PacketMesh>& list) {
    for (const PacketMesh& m : list) scene.Encapsulate(TransformBounds(meshes_.Get(m.mesh)->bounds, m.model));
  };
  add(packet_.shadowCasters);
  add(packet_.opaque);
  const Vector3 d = packet_.light.direction;
  const Vector3 up = std::fabs(d.y) > 0.99f ? Vector3::Forward() : Vector3::Up();
  const Matrix4x4 lightToWorld = Matrix4x4::TRS(Vector3::Zero(), Quaternion::LookRotation(d, up), Vector3::One());
  const Matrix4x4 worldToLight = lightToWorld.Inverse();
  Aabb ls = TransformBounds(scene, worldToLight);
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
    AppendQuad(overlayVertices_, overlayIndices_, c, {0, 0, 1, 1}, Rgba(col));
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
  // GPU copies of UI textures go once nothing else holds the texture.
  std::erase_if(uiTextures_, [&](auto& entry) {
    if (!entry.second.source.expired()) return false;
    DestroyTexture(entry.second.id);
    return true;
  });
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
