#pragma once
// A label: UTF-8 text in a font, laid out in its rect. Rich-text tags are not parsed: they show
// as written.
#include <functional>
#include <string>

#include "engine/core/action.h"
#include "engine/ui/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_generator.h"

namespace engine {

class Text : public Graphic {
 public:
  FontPtr GetFont() const { return font_; }
  void SetFont(FontPtr font);
  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { SetMeshSetting(text_, std::move(text)); }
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
  FontPtr font_;
  std::string text_;
  int fontSize_ = 14;
  float lineSpacing_ = 1.0f;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
  bool bestFit_ = false;
  int minSize_ = 10;
  int maxSize_ = 40;
  TextLayout layout_;
  Action<> fontTextureChanged_;
  FontPtr listenedFont_;
  int listenerId_ = 0;
};

}  // namespace engine
