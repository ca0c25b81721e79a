#include "framework/ui/underline.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace framework {

namespace {
constexpr char32_t kBarGlyph = U'*';
// The lower-left corner of the first glyph quad (each quad: upper-left, upper-right, lower-right,
// lower-left), and from the end the lower-right corner of the last one.
constexpr int kFirstLowerLeft = 3;
constexpr int kLastLowerRightFromEnd = 2;
}  // namespace

void Underline::Awake() {
  text = GetComponent<engine::Text>();
  engine::Text* label = text.Get();
  if (!label || !label->GetFont()) {
    engine::Log::Warn("Text.font is null: the Underline on '{}' needs a text with a font and is removed", Name());
    Owner().Space().Owner()->Destroy(this);
    return;
  }
  label->OnFontTextureChanged().Add(*this, [this] { OnFontMaterialChanged(); });
  RequestStar();
}

void Underline::OnDestroy() {
  if (engine::Text* label = text.Get()) label->OnFontTextureChanged().RemoveAll(*this);
}

void Underline::OnFontMaterialChanged() { RequestStar(); }

int Underline::RasterSize() const {
  const engine::Text* label = text.Get();
  if (!label) return 1;
  const int size = label->Layout().fontSizeUsed > 0 ? label->Layout().fontSizeUsed : label->FontSize();
  const engine::Canvas* canvas = label->GetCanvas();
  const float ppu = canvas ? canvas->PixelsPerUnit() : 1.0f;
  return std::max(1, static_cast<int>(std::round(static_cast<float>(size) * ppu)));
}

void Underline::RequestStar() const {
  if (const engine::Text* label = text.Get())
    if (engine::FontPtr font = label->GetFont()) font->RequestCharacters(std::u32string(1, kBarGlyph), RasterSize());
}

engine::Vector2 Underline::GetUnderlineCharUV() const {
  const engine::Text* label = text.Get();
  engine::CharacterInfo info;
  if (!label || !label->GetFont() || !label->GetFont()->GetCharacterInfo(kBarGlyph, RasterSize(), info)) {
    engine::Log::Warn("GetCharacterInfo failed: the Underline on '{}' finds no \"*\" in its font's texture", Name());
    return {};
  }
  return (info.uvBottomLeft + info.uvBottomRight + info.uvTopLeft + info.uvTopRight) * 0.25f;
}

void Underline::ModifyMesh(engine::UIMesh& mesh) {
  // At least one whole glyph quad: with fewer vertices the corners below do not exist.
  const int n = mesh.VertexCount();
  if (!IsActiveAndEnabled() || n < 4) return;
  // A best-fit or canvas-scale change rasterises at a size "*" was not asked for yet. Should the
  // atlas grow for it, the label is marked dirty and rebuilds with the moved glyphs next frame.
  engine::CharacterInfo info;
  if (engine::FontPtr font = text ? text->GetFont() : nullptr; font && !font->GetCharacterInfo(kBarGlyph, RasterSize(), info))
    RequestStar();

  const engine::Vector3 first = mesh.GetVertex(kFirstLowerLeft).position;
  engine::UIVertex corner = mesh.GetVertex(n - kLastLowerRightFromEnd);
  const engine::Vector3 last = corner.position;
  const float y = (first.y + last.y) * 0.5f;
  const float top = y - LineOffset, bottom = y - LineOffset - LineThickness;
  corner.color = engine::Color32::From(UnderlineColor);
  corner.uv = GetUnderlineCharUV();
  std::array<engine::UIVertex, 4> bar{corner, corner, corner, corner};
  bar[0].position = {first.x, top, 0.0f};
  bar[1].position = {last.x, top, 0.0f};
  bar[2].position = {last.x, bottom, 0.0f};
  bar[3].position = {first.x, bottom, 0.0f};
  mesh.AddQuad(bar);
}

}  // namespace framework
