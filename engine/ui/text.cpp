/*
 * Keeps a label's mesh in step with its font and its catalog text. Enabling subscribes to both and
 * disabling unsubscribes, so changes made while disabled are picked up in OnEnable. Catalog text
 * goes through SetText like any other, and OnPopulateMesh hands the settings to GenerateText and
 * keeps the resulting layout.
 */
#include "engine/ui/text.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/ui/text_catalog.h"
#include "engine/ui/ui_system.h"

namespace engine {

void Text::SetFont(FontPtr font) {
  if (SetMeshSetting(font_, std::move(font)) && IsActiveAndEnabled()) Listen();
}

void Text::Listen() {
  // Prevents a second subscription when the font is already being listened to.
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

void Text::SetKey(std::string key) {
  if (key == key_) return;
  key_ = std::move(key);
  // The stored generation belongs to the old key's text; left in place, it could match the
  // catalog's and FollowCatalog would skip the new key's lookup.
  catalogGeneration_.reset();
  if (IsActiveAndEnabled()) FollowCatalog();
}

void Text::FollowCatalog() {
  TextCatalog* catalog = Catalog();
  if (!catalog) return;
  // Removing first keeps a changed key from adding a second handler, and ends the subscription
  // when the key is now empty.
  catalog->Changed().RemoveAll(*this);
  if (key_.empty()) return;
  catalog->Changed().Add(*this, [this] { ShowCatalogText(); });
  if (catalogGeneration_ != catalog->Generation()) ShowCatalogText();
}

TextCatalog* Text::Catalog() const {
  UISystem* ui = GetSystem<UISystem>();
  return ui ? &ui->Texts() : nullptr;
}

void Text::ShowCatalogText() {
  TextCatalog* catalog = Catalog();
  if (!catalog) return;
  // Recorded even if the key has no text, so the lookup is not repeated until the catalog changes.
  catalogGeneration_ = catalog->Generation();
  if (std::optional<std::string> text = catalog->Find(key_)) SetText(std::move(*text));
}

void Text::OnEnable() {
  Graphic::OnEnable();
  Listen();
  if (!key_.empty()) FollowCatalog();
}

void Text::OnDisable() {
  StopListening();
  if (TextCatalog* catalog = key_.empty() ? nullptr : Catalog()) catalog->Changed().RemoveAll(*this);
}

void Text::OnDestroy() { StopListening(); }

void Text::OnPopulateMesh(UIMesh& mesh) {
  if (!font_) {
    // Stops Layout() from reporting text that is no longer drawn.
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
      .shrinkToFit = shrinkToFit_,
      .minSize = minSize_,
      .maxSize = maxSize_,
      .color = Color32::From(GetColor()),
      .extents = GetRect(),
      .pixelsPerUnit = CanvasPixelsPerUnit(),
  };
  layout_ = GenerateText(text_, settings, mesh);
  // exchange runs only when the text is below the floor, so the flag is set by the first warning
  // and later rebuilds stay quiet.
  if (layout_.belowFloor && !std::exchange(warnedBelowFloor_, true))
    Log::Warn("text on '{}' fits its rect only at size {}, under its floor {}: shorten it or give it more room",
              Name(), layout_.fontSizeUsed, minSize_);
}

}  // namespace engine
