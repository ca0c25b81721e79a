#include "engine/ui/text.h"

#include "engine/core/log.h"

namespace engine {

#define PP_TEXT_SETTER(Name, Type, member) \
  void Text::Set##Name(Type v) {           \
    if (member == v) return;               \
    member = v;                            \
    SetVerticesDirty();                    \
  }
PP_TEXT_SETTER(FontSize, int, fontSize_)
PP_TEXT_SETTER(LineSpacing, float, lineSpacing_)
PP_TEXT_SETTER(Alignment, TextAnchor, alignment_)
PP_TEXT_SETTER(HorizontalOverflow, HorizontalWrapMode, horizontalOverflow_)
PP_TEXT_SETTER(VerticalOverflow, VerticalWrapMode, verticalOverflow_)
PP_TEXT_SETTER(ResizeTextForBestFit, bool, bestFit_)
PP_TEXT_SETTER(ResizeTextMinSize, int, minSize_)
PP_TEXT_SETTER(ResizeTextMaxSize, int, maxSize_)
#undef PP_TEXT_SETTER

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  SetVerticesDirty();
}

void Text::SetFont(FontPtr font) {
  if (font == font_) return;
  font_ = std::move(font);
  SetVerticesDirty();
  if (IsActiveAndEnabled()) Listen();
}

void Text::Listen() {
  if (listenedFont_ == font_) return;
  StopListening();
  if (!font_) return;
  listenedFont_ = font_;
  // The font outlives this listener only while we hold it, and we remove it before letting go.
  listenerId_ = font_->AddTextureRebuiltListener([this] {
    SetVerticesDirty();
    fontTextureChanged_.Invoke();
  });
}

void Text::StopListening() {
  if (listenedFont_) listenedFont_->RemoveTextureRebuiltListener(listenerId_);
  listenedFont_.reset();
  listenerId_ = 0;
}

void Text::OnEnable() {
  Graphic::OnEnable();
  Listen();
}

void Text::OnDisable() { StopListening(); }
void Text::OnDestroy() { StopListening(); }

void Text::OnPopulateMesh(UIMesh& mesh) {
  if (!font_) {
    layout_ = {};
    return;
  }
  const TextSettings settings{
      .font = font_.get(),
      .fontSize = fontSize_,
      .lineSpacing = lineSpacing_,
      .alignment = alignment_,
      .horizontalOverflow = horizontalOverflow_,
      .verticalOverflow = verticalOverflow_,
      .bestFit = bestFit_,
      .minSize = minSize_,
      .maxSize = maxSize_,
      .color = Color32::From(GetColor()),
      .extents = GetRect(),
      .pixelsPerUnit = CanvasPixelsPerUnit(),
  };
  layout_ = GenerateText(text_, settings, mesh);
}

}  // namespace engine
