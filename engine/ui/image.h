#pragma once
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical };

/// Draws a sprite (or a plain colour without one) over its rect.
class Image : public Graphic {
 public:
  SpritePtr Sprite() const { return sprite_; }
  void SetSprite(SpritePtr sprite) { SetMeshSetting(sprite_, std::move(sprite)); }
  ImageType Type() const { return type_; }
  void SetType(ImageType t) { SetMeshSetting(type_, t); }
  /// Simple and filled images keep the sprite's shape, centred in the rect; default off.
  bool PreserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool on) { SetMeshSetting(preserveAspect_, on); }
  /// Sliced images: draw the middle part; default on.
  bool FillCenter() const { return fillCenter_; }
  void SetFillCenter(bool on) { SetMeshSetting(fillCenter_, on); }
  FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m) { SetMeshSetting(fillMethod_, m); }
  /// 0..1 of the image shown (filled type), default 1.
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  /// Filled type: 0 fills from the left or bottom, 1 from the right or top; default 0.
  int FillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin) { SetMeshSetting(fillOrigin_, origin); }

  /// Size delta ← the sprite's size in canvas units (its pixels at 100 per unit).
  void SetNativeSize();
  TexturePtr MainTexture() const override { return sprite_ ? sprite_->texture : nullptr; }

 protected:
  void OnPopulateMesh(UIMesh& mesh) override;

 private:
  Rect DrawRect() const;
  void Simple(UIMesh& mesh, const Rect& r, const Rect& uv) const;
  void Sliced(UIMesh& mesh, const Rect& r, const Rect& uv) const;
  void Filled(UIMesh& mesh, const Rect& r, const Rect& uv) const;

  SpritePtr sprite_;
  ImageType type_ = ImageType::Simple;
  bool preserveAspect_ = false;
  bool fillCenter_ = true;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  float fillAmount_ = 1.0f;
  int fillOrigin_ = 0;
};

}  // namespace engine
