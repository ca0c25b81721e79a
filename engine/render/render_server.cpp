// Lifetime and resources: meshes, textures (with the cache of GPU copies of UI textures) and
// materials behind generation-checked handles. Submission and the end of the frame live in the
// render_server_*.cpp files beside this one.
#include "engine/render/render_server.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {
namespace {

// Index 0 would wrap to 4294967295, so callers pass only an index that the pool has just issued or
// confirmed.
uint32_t Slot(uint32_t index) { return index - 1; }

}  // namespace

RenderServer::RenderServer(std::unique_ptr<RenderBackend> backend, const RenderServerDef& def)
    : backend_(std::move(backend)), width_(def.width), height_(def.height), debugOverlay_(def.debugOverlay) {
  // One bad side replaces both: 800x0 becomes 1080x1920, not 800x1920. SetScreenSize instead keeps
  // the size it had.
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
      // Texel centres map into -1..1: x = 0 gives 0.5 / 64 * 2 - 1, about -0.984, and x = 63 gives
      // +0.984, so the dot is symmetric.
      float dx = (float(x) + 0.5f) / kDot * 2 - 1, dy = (float(y) + 0.5f) / kDot * 2 - 1;
      float fall = std::max(0.0f, 1.0f - (dx * dx + dy * dy));
      // Squaring softens the edge: at half the radius fall is 0.75, its square 0.5625, and the
      // stored byte 143.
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
  // The body runs before the members are destroyed, so backend_ is still there. Calling it
  // directly also frees the two built-in textures, which DestroyTexture refuses to release.
  meshes_.ForEach([&](MeshId id, MeshRecord&) { backend_->DestroyMesh(Slot(id.index)); });
  textures_.ForEach([&](TextureId id, TextureRecord&) { backend_->DestroyTexture(Slot(id.index)); });
}

// [SECTION] Resources

MeshId RenderServer::CreateMesh(const MeshData& mesh) {
  if (std::string why = mesh.Validate(); !why.empty()) {
    Log::Warn("CreateMesh: {}; no mesh created", why);
    return {};
  }
  // The pool chooses the slot the backend uploads into, so the record goes in first and is taken
  // out again if the upload fails.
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
  // The backend lets go of the slot before Erase gives the index back for reuse.
  backend_->DestroyMesh(Slot(id.index));
  meshes_.Erase(id);
}

Aabb RenderServer::MeshBounds(MeshId id) const {
  const MeshRecord* r = meshes_.Get(id);
  return r ? r->bounds : Aabb{};
}

TextureId RenderServer::CreateTexture(const TextureDef& def) {
  // Must come before the byte count below, where a negative side cast to size_t would turn into a
  // huge number.
  if (def.width <= 0 || def.height <= 0 || def.width > 16384 || def.height > 16384) {
    Log::Warn("CreateTexture: size {}x{} is outside 1..16384", def.width, def.height);
    return {};
  }
  const size_t need = size_t(def.width) * size_t(def.height) * size_t(BytesPerPixel(def.format));
  // Null pixels skip this check, since the contents can arrive later through UpdateTexture.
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
  // The expected size comes from the record made at creation, not from the caller's def. Null
  // pixels are refused here, unlike in CreateTexture.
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
  // A new entry carries a default id. DestroyTexture ignores ids the pool does not contain, so new
  // and resized textures can share the last branch.
  auto [it, fresh] = uiTextures_.try_emplace(texture->Id());
  CachedTexture& c = it->second;
  const TextureRecord* record = textures_.Get(c.id);
  // The version alone is not enough: if creation failed earlier there is no record, and the call
  // goes on to try again.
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

void RenderServer::ReleaseUnusedUiTextures() {
  // GPU copies of UI textures go once nothing else holds the texture.
  std::erase_if(uiTextures_, [&](auto& entry) {
    // The cache holds only a weak pointer, so it does not keep the texture alive itself, and
    // expired() means the last owner is gone.
    if (!entry.second.source.expired()) return false;
    DestroyTexture(entry.second.id);
    return true;
  });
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

// Materials live only in the server's pool; with no backend copy there is no upload that could
// fail.
MaterialId RenderServer::CreateMaterial(const MaterialDef& def) { return materials_.Insert(def); }

// Replaces the whole definition, so fields the caller leaves at their defaults are reset, not
// kept.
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

}  // namespace engine
