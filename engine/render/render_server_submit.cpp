// Frame submission: BeginFrame and the five kinds of draw (meshes, culled against the view
// frustum; sprites; particles; canvases; debug lines and rects), gathered for the end of the frame.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/render_server.h"

namespace engine {
namespace {

// True when the box lies wholly outside one clip plane (conservative: never culls a visible box).
bool OutsideFrustum(const Aabb& box, const Matrix4x4& viewProjection) {
  // Each counter holds how many of the eight corners lie beyond one clip plane. A box is culled
  // only if one counter reaches 8; corners split between planes, say 5 left and 3 above, keep it.
  int outside[6] = {};
  for (int corner = 0; corner < 8; ++corner) {
    Vector3 p{(corner & 1) ? box.max.x : box.min.x, (corner & 2) ? box.max.y : box.min.y,
              (corner & 4) ? box.max.z : box.min.z};
    // The tests compare against w without dividing by it, so a corner behind the camera, where w
    // is negative, isn't mirrored into view.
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

// Empties the lists but leaves size, view and light as they were, since BeginFrame overwrites
// those right after. Clearing shadows matters too: it stays false until BuildShadowFrustum decides
// for the new frame.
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

// Opens a frame and must come before the draws, which warn or return without it. The view is
// stored before anything is submitted because DepthOf and the particle quads read the camera
// values cached here.
void RenderServer::BeginFrame(const RenderView& view, const DirectionalLight& light) {
  if (inFrame_) Log::Warn("BeginFrame: the previous frame was never ended; its draws are dropped");
  inFrame_ = true;
  packet_.Clear();
  packet_.width = width_;
  packet_.height = height_;
  packet_.view = view;
  packet_.light = light;
  packet_.light.direction = light.direction.Normalized();
  // A direction that normalises to zero falls back to straight down, as the shadow frustum needs
  // an axis to look along.
  if (packet_.light.direction == Vector3::Zero()) packet_.light.direction = Vector3::Down();
  // DrawMesh and EndFrame both add to the triangle count, so it has to start from zero here.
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

// Signed distance along the view axis, not the straight-line distance: from a camera at the origin
// looking along +Z, the point (3, 0, 4) has depth 4, not 5. Points behind the camera come out
// negative.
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
  // The inverse transpose carries normals, so they stay perpendicular to the surface under uneven
  // scale: a scale of (2, 1, 1) becomes (0.5, 1, 1). Depth is taken at the centre of the world box
  // and drives the sorting in EndFrame.
  PacketMesh item{draw.mesh, *material, draw.localToWorld, draw.localToWorld.Inverse().Transposed(),
                  DepthOf(world.Center()), draw.castShadows};
  // A stale texture is cleared on the packet's copy of the material only, so the mesh still draws
  // and the stored material keeps its id.
  if (!item.material.texture.IsNull() && !textures_.Contains(item.material.texture)) item.material.texture = {};
  // Casters are gathered before the frustum test, because an object out of view can still throw
  // its shadow into view. Blended materials cast none.
  if (draw.castShadows && material->blend == BlendMode::Opaque) packet_.shadowCasters.push_back(item);
  if (OutsideFrustum(world, frustum_)) return;
  ++stats_.meshesDrawn;
  stats_.triangles += int(mesh->indexCount / 3);
  (material->blend == BlendMode::Opaque ? packet_.opaque : packet_.transparent).push_back(item);
}

// The corners must run round the outline, starting at the one that gets the minimum uv. The
// triangles share the diagonal from corner 0 to corner 2: with 8 vertices already present the
// indices are 8, 9, 10 and 8, 10, 11.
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
  // The list size before the push serves as the sequence number. EndFrame sorts with std::sort,
  // which isn't stable, so this number is what keeps items of equal order and depth in submission
  // order.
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
  // The pivot is a fraction of the size and lands on the local origin: size (2, 1) with pivot
  // (0.5, 0) spans x from -1 to 1 and y from 0 to 1.
  const float x0 = -draw.pivot.x * draw.size.x, y0 = -draw.pivot.y * draw.size.y;
  const float x1 = x0 + draw.size.x, y1 = y0 + draw.size.y;
  const Vector3 local[4] = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
  for (int i = 0; i < 4; ++i) c[i] = draw.localToWorld.MultiplyPoint3x4(local[i]);
  const auto first = static_cast<uint32_t>(worldIndices_.size());
  AppendQuad(worldVertices_, worldIndices_, c, draw.uvRect, Rgba(draw.color));
  // The midpoint of two opposite corners is the quad's centre, whatever the pivot, so sorting goes
  // by where the sprite is seen.
  AddWorldItem(draw.sortingOrder, (c[0] + c[2]) * 0.5f,
               {.texture = tex, .firstIndex = first, .indexCount = 6, .depthTest = true});
}

// Turns an emitter's particles into camera-facing quads under a single world item. They sort
// against other items as one group and keep the emitter's order among themselves.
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
    // Half the size goes each way along the camera's axes, so size is the full edge length: 0.5
    // reaches 0.25 to either side of the position.
    Vector3 r = cameraRight_ * (p.size * 0.5f), u = cameraUp_ * (p.size * 0.5f);
    const Vector3 c[4] = {p.position - r - u, p.position + r - u, p.position + r + u, p.position - r + u};
    AppendQuad(worldVertices_, worldIndices_, c, {0, 0, 1, 1}, Rgba(p.color));
    centre += p.position;
  }
  // The mean position gives the depth of the whole group. Six indices per quad make 60 for 10
  // particles.
  AddWorldItem(draw.sortingOrder, centre / float(ps.size()),
               {.texture = tex,
                .firstIndex = first,
                .indexCount = static_cast<uint32_t>(ps.size() * 6),
                .blend = draw.additive ? Blend2D::Additive : Blend2D::Alpha,
                .depthTest = !draw.overScene});
}

void RenderServer::DrawCanvas(const UIDrawList& canvas) {
  if (!inFrame_) {
    Log::Warn("DrawCanvas outside BeginFrame/EndFrame; ignored");
    return;
  }
  // All indices and batches are checked before anything is appended, so a rejected canvas leaves
  // the shared buffers untouched.
  const size_t nv = canvas.vertices.size();
  for (size_t i = 0; i < canvas.indices.size(); ++i)
    if (canvas.indices[i] >= nv) {
      Log::Warn("DrawCanvas: index {} at {} is past the {} vertices; canvas skipped", canvas.indices[i], i, nv);
      return;
    }
  // The sum is widened to size_t so that a large firstIndex can't wrap round and pass the check.
  for (const UIDrawBatch& b : canvas.batches)
    if (size_t(b.firstIndex) + b.indexCount > canvas.indices.size() || b.indexCount % 3 != 0) {
      Log::Warn("DrawCanvas: batch [{}, +{}) does not fit the {} indices in whole triangles; canvas skipped",
                b.firstIndex, b.indexCount, canvas.indices.size());
      return;
    }
  const bool world = canvas.space == RenderMode::WorldSpace;
  std::vector<UIVertex>& verts = world ? worldVertices_ : overlayVertices_;
  std::vector<uint32_t>& idx = world ? worldIndices_ : overlayIndices_;
  // Must be read before the vertices are appended, as it is the offset of this canvas's first
  // vertex in the shared buffer.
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
  // A canvas without vertices skips the division by zero. For a world canvas the mean becomes the
  // sorting depth of its batches.
  if (nv) centre /= float(nv);
  const size_t firstBatch = overlayPending_.size();
  for (const UIDrawBatch& b : canvas.batches) {
    if (b.indexCount == 0) continue;
    TextureId tex = b.texture ? TextureFor(b.texture) : white_;
    if (tex.IsNull()) tex = white_;
    const auto first = static_cast<uint32_t>(idx.size());
    // Canvas indices count from the canvas's own first vertex: with base 100, index 3 becomes 103.
    // Overlay indices are shifted once more in EndFrame, by the number of world vertices.
    for (uint32_t i = 0; i < b.indexCount; ++i) idx.push_back(base + canvas.indices[b.firstIndex + i]);
    Packet2DBatch pb{.texture = tex, .firstIndex = first, .indexCount = b.indexCount};
    // World batches of one canvas share order and centre, so their sequence numbers alone keep
    // them in the order given.
    if (world)
      AddWorldItem(canvas.sortingOrder, centre, pb);
    else
      overlayPending_.push_back(pb);
  }
  // Records which run of pending batches belongs to this canvas, so EndFrame can reorder whole
  // canvases without mixing their batches. With 5 batches pending and 3 added here, the run starts
  // at 5 and holds 3.
  if (!world)
    overlayCanvases_.push_back(
        {canvas.sortingOrder, overlayCanvases_.size(), firstBatch, overlayPending_.size() - firstBatch});
}

void RenderServer::DrawDebugLine(Vector3 from, Vector3 to, Color color) {
  if (!debugOverlay_ || !inFrame_) return;
  packet_.worldLines.push_back({from, {}, Rgba(color)});
  packet_.worldLines.push_back({to, {}, Rgba(color)});
}

// Adds the outline as four separate segments, eight vertices in all; the modulo joins the last
// corner back to the first.
void RenderServer::DrawDebugRect(Rect r, Color color) {
  if (!debugOverlay_ || !inFrame_) return;
  const Vector3 c[4] = {{r.XMin(), r.YMin(), 0}, {r.XMax(), r.YMin(), 0}, {r.XMax(), r.YMax(), 0}, {r.XMin(), r.YMax(), 0}};
  for (int i = 0; i < 4; ++i) {
    packet_.overlayLines.push_back({c[i], {}, Rgba(color)});
    packet_.overlayLines.push_back({c[(i + 1) % 4], {}, Rgba(color)});
  }
}

}  // namespace engine
