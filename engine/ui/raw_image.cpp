#include "engine/ui/raw_image.h"

namespace engine {

void RawImage::SetTexture(TexturePtr texture) {
  if (texture == texture_) return;
  texture_ = std::move(texture);
  SetVerticesDirty();
}

void RawImage::SetUvRect(Rect uv) {
  if (uv == uvRect_) return;
  uvRect_ = uv;
  SetVerticesDirty();
}

void RawImage::OnPopulateMesh(UIMesh& mesh) {
  mesh.AddRect(GetRect(), uvRect_, Color32::From(GetColor()));
}

}  // namespace engine
