#include "engine/ui/text.h"

#include "engine/core/log.h"

namespace engine {

void Text::SetFont(FontPtr font) {
  if (SetMeshSetting(font_, std::move(font)) && IsActiveAndEnabled()) Listen();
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
