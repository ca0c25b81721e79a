/*
 * Builds the quads of an image when its graphic rebuilds the mesh. OnPopulateMesh picks the shape
 * by type: one quad, a grid of nine parts that keeps the borders' size, or one quad cut down to
 * the fill amount. Texture coordinates come from the sprite, or span the whole texture when there
 * is none.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/math/mathf.h"

namespace engine {

namespace {

constexpr float kReferencePixelsPerUnit = 100.0f;

void Quad(UIMesh& mesh, float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, Color32 c) {
  mesh.AddRect(Rect::MinMax(x0, y0, x1, y1), Rect::MinMax(u0, v0, u1, v1), c);
}

}  // namespace

// Clamped before the comparison, so asking for 1.5 when already at 1 costs no rebuild.
void Image::SetFillAmount(float amount) { SetMeshSetting(fillAmount_, Mathf::Clamp01(amount)); }

void Image::SetNativeSize() {
  if (!sprite_ || !GetTransform().HasRect()) return;
  // 200 sprite pixels at 50 pixels per unit become 400 canvas units; at 100 they map one to one.
  const float scale = kReferencePixelsPerUnit / sprite_->pixelsPerUnit;
  GetTransform().SetSizeDelta(sprite_->rect.Size() * scale);
}

Rect Image::DrawRect() const {
  Rect r = GetRect();
  if (!preserveAspect_ || !sprite_ || sprite_->rect.height <= 0 || r.height <= 0) return r;
  const float spriteAspect = sprite_->rect.width / sprite_->rect.height;
  const float rectAspect = r.width / r.height;
  if (spriteAspect > rectAspect) {
    // A 200x100 sprite in a 100x100 rect has aspect 2 against 1, so the height becomes 50 and y
    // moves by 25 to centre it.
    const float h = r.width / spriteAspect;
    r.y += (r.height - h) * 0.5f;
    r.height = h;
  } else {
    const float w = r.height * spriteAspect;
    r.x += (r.width - w) * 0.5f;
    r.width = w;
  }
  return r;
}

void Image::OnPopulateMesh(UIMesh& mesh) {
  const Rect uv = sprite_ ? sprite_->UvRect() : Rect(0, 0, 1, 1);
  switch (type_) {
    case ImageType::Sliced:
      if (sprite_ && sprite_->HasBorder()) {
        Sliced(mesh, GetRect(), uv);
        return;
      }
      // A sprite without borders falls back to one quad, which still covers the whole rect
      // whatever preserveAspect_ says.
      break;
    case ImageType::Filled:
      Filled(mesh, DrawRect(), uv);
      return;
    case ImageType::Simple:
      break;
  }
  Simple(mesh, type_ == ImageType::Sliced ? GetRect() : DrawRect(), uv);
}

void Image::Simple(UIMesh& mesh, const Rect& r, const Rect& uv) const {
  mesh.AddRect(r, uv, Color32::From(GetColor()));
}

void Image::Sliced(UIMesh& mesh, const Rect& r, const Rect& uv) const {
  const engine::Sprite& s = *sprite_;
  const float toUnits = kReferencePixelsPerUnit / s.pixelsPerUnit;
  // Borders in canvas units, shrunk evenly when the rect is smaller than both borders together.
  float l = s.border.x * toUnits, b = s.border.y * toUnits, rr = s.border.z * toUnits, t = s.border.w * toUnits;
  if (l + rr > r.width && l + rr > 0) {
    // Borders of 30 and 30 in a width of 40 shrink to 20 each, which leaves the middle column
    // without width.
    const float k = r.width / (l + rr);
    l *= k;
    rr *= k;
  }
  if (b + t > r.height && b + t > 0) {
    const float k = r.height / (b + t);
    b *= k;
    t *= k;
  }
  const float xs[4] = {r.XMin(), r.XMin() + l, r.XMax() - rr, r.XMax()};
  const float ys[4] = {r.YMin(), r.YMin() + b, r.YMax() - t, r.YMax()};
  const float tw = static_cast<float>(s.texture->Width()), th = static_cast<float>(s.texture->Height());
  // Uses the unshrunk borders, so squeezed corners still show their whole picture.
  const float us[4] = {uv.XMin(), uv.XMin() + s.border.x / tw, uv.XMax() - s.border.z / tw, uv.XMax()};
  const float vs[4] = {uv.YMin(), uv.YMin() + s.border.y / th, uv.YMax() - s.border.w / th, uv.YMax()};
  const Color32 c = Color32::From(GetColor());
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) {
      if (x == 1 && y == 1 && !fillCenter_) continue;
      // Skips parts without area, such as the edge of a border that is 0.
      if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
      Quad(mesh, xs[x], ys[y], xs[x + 1], ys[y + 1], us[x], vs[y], us[x + 1], vs[y + 1], c);
    }
}

void Image::Filled(UIMesh& mesh, const Rect& r, const Rect& uv) const {
  if (fillAmount_ <= 0.0f) return;
  float x0 = r.XMin(), x1 = r.XMax(), y0 = r.YMin(), y1 = r.YMax();
  float u0 = uv.XMin(), u1 = uv.XMax(), v0 = uv.YMin(), v1 = uv.YMax();
  const float f = fillAmount_;
  if (fillMethod_ == FillMethod::Horizontal) {
    if (fillOrigin_ == 0) {
      // The texture range is cut by the same fraction, so the picture is uncovered, not squashed.
      x1 = x0 + (x1 - x0) * f;
      u1 = u0 + (u1 - u0) * f;
    } else {
      // Any origin but 0 keeps the far edge: x from 0 to 200 at 0.25 starts at 150, and u from 0
      // to 1 starts at 0.75.
      x0 = x1 - (x1 - x0) * f;
      u0 = u1 - (u1 - u0) * f;
    }
  } else {
    if (fillOrigin_ == 0) {
      y1 = y0 + (y1 - y0) * f;
      v1 = v0 + (v1 - v0) * f;
    } else {
      y0 = y1 - (y1 - y0) * f;
      v0 = v1 - (v1 - v0) * f;
    }
  }
  Quad(mesh, x0, y0, x1, y1, u0, v0, u1, v1, Color32::From(GetColor()));
}

}  // namespace engine
