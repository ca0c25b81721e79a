#pragma once
// A label: UTF-8 text in a font, laid out in its rect. Rich-text tags are not parsed: they show
// as written. A label may name its text by key instead (`key`): it then shows the UI system's
// catalog text for that key (TextCatalog), in whatever language the catalog holds.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/action.h"
#include "engine/ui/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_generator.h"

namespace engine {

class TextCatalog;

class Text : public Graphic {
 public:
  FontPtr GetFont() const { return font_; }
  void SetFont(FontPtr font);
  const std::string& GetText() const { return text_; }
  /// On a label with a key, the text shown until the catalog next changes.
  void SetText(std::string text) { SetMeshSetting(text_, std::move(text)); }
  /// The key of the catalog text this label shows; empty (the default): it shows its own text. It
  /// takes the catalog's text whenever it is enabled after a change and whenever the catalog
  /// changes while it is enabled; while the catalog has none, its own text stays.
  const std::string& Key() const { return key_; }
  void SetKey(std::string key);
  /// Canvas units per em, default 14.
  int FontSize() const { return fontSize_; }
  void SetFontSize(int size) { SetMeshSetting(fontSize_, size); }
  float LineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing) { SetMeshSetting(lineSpacing_, spacing); }
  TextAnchor Alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a) { SetMeshSetting(alignment_, a); }
  HorizontalWrapMode HorizontalOverflow() const { return horizontalOverflow_; }
  void SetHorizontalOverflow(HorizontalWrapMode m) { SetMeshSetting(horizontalOverflow_, m); }
  VerticalWrapMode VerticalOverflow() const { return verticalOverflow_; }
  void SetVerticalOverflow(VerticalWrapMode m) { SetMeshSetting(verticalOverflow_, m); }
  /// Best fit: the largest size in [min, max] that shows all the text; default off, 10..40.
  bool ResizeTextForBestFit() const { return bestFit_; }
  void SetResizeTextForBestFit(bool on) { SetMeshSetting(bestFit_, on); }
  /// Shrink to fit: the text keeps its font size while it fits its rect; else a label that does
  /// not wrap shrinks on its own lines down to resizeTextMinSize (the floor), then wraps between
  /// words, and a wrapping label shrinks wrapped to the floor; under the floor only when nothing
  /// else fits (warned once), never breaking a word while a size shows it whole. Default off;
  /// best fit, when on, wins.
  bool ShrinkToFit() const { return shrinkToFit_; }
  void SetShrinkToFit(bool on) { SetMeshSetting(shrinkToFit_, on); }
  int ResizeTextMinSize() const { return minSize_; }
  void SetResizeTextMinSize(int size) { SetMeshSetting(minSize_, size); }
  int ResizeTextMaxSize() const { return maxSize_; }
  void SetResizeTextMaxSize(int size) { SetMeshSetting(maxSize_, size); }

  /// Where the last mesh put the text (size after best fit, lines, preferred size).
  const TextLayout& Layout() const { return layout_; }
  TexturePtr MainTexture() const override { return font_ ? font_->AtlasTexture() : nullptr; }

  /// Called after the font's texture was rebuilt (glyphs moved); the text has already marked itself dirty.
  Action<>& OnFontTextureChanged() { return fontTextureChanged_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  void OnPopulateMesh(UIMesh& mesh) override;

 private:
  void Listen();
  void StopListening();
  void ShowCatalogText();
  /// Listens to the catalog while the label has a key, and catches up with it.
  void FollowCatalog();
  TextCatalog* Catalog() const;
  FontPtr font_;
  std::string text_;
  std::string key_;
  /// The catalog's generation whose text this label shows; none: never looked up.
  std::optional<uint64_t> catalogGeneration_;
  int fontSize_ = 14;
  float lineSpacing_ = 1.0f;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
  bool bestFit_ = false;
  bool shrinkToFit_ = false;
  bool warnedBelowFloor_ = false;
  int minSize_ = 10;
  int maxSize_ = 40;
  TextLayout layout_;
  Action<> fontTextureChanged_;
  FontPtr listenedFont_;
  int listenerId_ = 0;
};

}  // namespace engine
