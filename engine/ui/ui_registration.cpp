/*
 * Makes the UI components available by name in a ComponentRegistry and the UI asset types loadable
 * through Assets. RegisterUiComponents enters the enum names first, then binds component members,
 * either directly as a Field or through a getter and setter as a Property. RegisterUiAssetLoaders
 * installs a loader per asset type; a loader returns a shared pointer to a const asset, or null
 * with the reason in the error string. Sprites build on the other loaders' types, coming from a
 * whole texture or from a named entry of an atlas.
 */
#include "engine/ui/ui_registration.h"

#include "engine/core/assets.h"
#include "engine/core/component_registry.h"
#include "engine/core/event.h"
#include "engine/core/fields.h"
#include "engine/core/files.h"
#include "engine/core/quoted.h"
#include "engine/ui/animation_curve.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/color_asset.h"
#include "engine/ui/font.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/shadow.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/ui/text.h"

namespace engine {

/// [left, right, top, bottom]
template <>
struct FieldCodec<GridPadding> : detail::DefaultCopy<GridPadding> {
  // C++ wants an explicit specialisation declared before code that would instantiate the general
  // template, so this stands above the registration of the grid's padding. `out` is assigned only
  // after the numbers were read, so a failed read leaves the old padding in place.
  static bool Read(const DataValue& v, GridPadding& out, ReadContext& ctx) {
    float f[4];
    if (!ctx.ReadFloats(v, f, 4, 4, "[left, right, top, bottom]")) return false;
    out = {f[0], f[1], f[2], f[3]};
    return true;
  }
};

namespace {

template <typename T>
void GraphicFields(ComponentTypeBuilder<T>& b) {
  // `template` is required because the type of `b` depends on T; without it the `<` would be
  // parsed as less-than.
  b.template Property<Color>("color", &Graphic::GetColor, &Graphic::SetColor)
      .template Property<bool>("raycastTarget", &Graphic::RaycastTarget, &Graphic::SetRaycastTarget);
}

// The numbers repeat the enumerators' values by hand, so a change to an enum's order must be made
// here too. If a value were inserted at the front of TextAnchor, "MiddleCenter" with its 4 would
// select MiddleLeft.
void RegisterEnums() {
  RegisterEnumNames<RenderMode>({{"ScreenSpaceOverlay", 0}, {"WorldSpace", 1}});
  RegisterEnumNames<ScaleMode>({{"ConstantPixelSize", 0}, {"ScaleWithScreenSize", 1}});
  RegisterEnumNames<ScreenMatchMode>({{"MatchWidthOrHeight", 0}, {"Expand", 1}, {"Shrink", 2}});
  RegisterEnumNames<TextAnchor>({{"UpperLeft", 0}, {"UpperCenter", 1}, {"UpperRight", 2}, {"MiddleLeft", 3},
                                 {"MiddleCenter", 4}, {"MiddleRight", 5}, {"LowerLeft", 6}, {"LowerCenter", 7},
                                 {"LowerRight", 8}});
  RegisterEnumNames<HorizontalWrapMode>({{"Wrap", 0}, {"Overflow", 1}});
  RegisterEnumNames<VerticalWrapMode>({{"Truncate", 0}, {"Overflow", 1}});
  RegisterEnumNames<ImageType>({{"Simple", 0}, {"Sliced", 1}, {"Filled", 2}});
  RegisterEnumNames<FillMethod>({{"Horizontal", 0}, {"Vertical", 1}});
  RegisterEnumNames<GridCorner>({{"UpperLeft", 0}, {"UpperRight", 1}, {"LowerLeft", 2}, {"LowerRight", 3}});
  RegisterEnumNames<GridAxis>({{"Horizontal", 0}, {"Vertical", 1}});
  RegisterEnumNames<GridConstraint>({{"Flexible", 0}, {"FixedColumnCount", 1}, {"FixedRowCount", 2}});
}

/// A small text asset parsed by `parse`; errors name the file.
template <typename T, typename Parse>
std::shared_ptr<const T> LoadTextAsset(const std::filesystem::path& file, std::string& error, Parse&& parse) {
  FileResult<std::string> text = Files::ReadText(file);
  if (!text.Ok()) {
    // Passed on as it is, unlike the parse error below: the parser gets only the text and cannot
    // name the file, so the path is put in front there.
    error = text.message;
    return nullptr;
  }
  Result<T> parsed = parse(text.value);
  if (parsed.HasError()) {
    error = Escaped(file.string(), 4096) + ": " + parsed.GetError();
    return nullptr;
  }
  return std::make_shared<const T>(std::move(parsed).Get());
}

}  // namespace

void RegisterUiComponents(ComponentRegistry& registry) {
  RegisterEnums();
  registry.Register<Canvas>("Canvas")
      .Field("renderMode", &Canvas::renderMode)
      .Field("sortingOrder", &Canvas::sortingOrder)
      .Field("dynamicPixelsPerUnit", &Canvas::dynamicPixelsPerUnit);
  registry.Register<CanvasScaler>("CanvasScaler")
      .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
      .Field("scaleFactor", &CanvasScaler::scaleFactor)
      .Field("referenceResolution", &CanvasScaler::referenceResolution)
      .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
      .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
      .Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
  // Alpha goes through its accessors, while the three flags are bound straight to the data
  // members.
  registry.Register<CanvasGroup>("CanvasGroup")
      .Property<float>("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);

  // Kept in a variable because GraphicFields takes the builder by non-const reference; the
  // component's own properties are then added to the same builder.
  auto image = registry.Register<Image>("Image");
  GraphicFields(image);
  // The registered name is the string, not the C++ name: "imageType" is served by Type and
  // SetType. Renaming an accessor leaves the registered name alone, but changing the string
  // changes what callers must ask for.
  image.Property<SpritePtr>("sprite", &Image::Sprite, &Image::SetSprite)
      .Property<ImageType>("imageType", &Image::Type, &Image::SetType)
      .Property<bool>("preserveAspect", &Image::PreserveAspect, &Image::SetPreserveAspect)
      .Property<bool>("fillCenter", &Image::FillCenter, &Image::SetFillCenter)
      .Property<FillMethod>("fillMethod", &Image::GetFillMethod, &Image::SetFillMethod)
      .Property<float>("fillAmount", &Image::FillAmount, &Image::SetFillAmount)
      .Property<int>("fillOrigin", &Image::FillOrigin, &Image::SetFillOrigin)
      .Method("SetNativeSize", &Image::SetNativeSize);

  auto raw = registry.Register<RawImage>("RawImage");
  GraphicFields(raw);
  raw.Property<TexturePtr>("texture", &RawImage::GetTexture, &RawImage::SetTexture)
      .Property<Rect>("uvRect", &RawImage::UvRect, &RawImage::SetUvRect);

  auto text = registry.Register<Text>("Text");
  GraphicFields(text);
  text.Property<FontPtr>("font", &Text::GetFont, &Text::SetFont)
      .Property<std::string>("text", &Text::GetText, &Text::SetText)
      .Property<std::string>("key", &Text::Key, &Text::SetKey)
      .Property<int>("fontSize", &Text::FontSize, &Text::SetFontSize)
      .Property<float>("lineSpacing", &Text::LineSpacing, &Text::SetLineSpacing)
      .Property<TextAnchor>("alignment", &Text::Alignment, &Text::SetAlignment)
      .Property<HorizontalWrapMode>("horizontalOverflow", &Text::HorizontalOverflow, &Text::SetHorizontalOverflow)
      .Property<VerticalWrapMode>("verticalOverflow", &Text::VerticalOverflow, &Text::SetVerticalOverflow)
      .Property<bool>("resizeTextForBestFit", &Text::ResizeTextForBestFit, &Text::SetResizeTextForBestFit)
      .Property<bool>("shrinkToFit", &Text::ShrinkToFit, &Text::SetShrinkToFit)
      .Property<int>("resizeTextMinSize", &Text::ResizeTextMinSize, &Text::SetResizeTextMinSize)
      .Property<int>("resizeTextMaxSize", &Text::ResizeTextMaxSize, &Text::SetResizeTextMaxSize);

  registry.Register<Button>("Button")
      .Field("onClick", &Button::onClick)
      .Field("interactable", &Button::interactable)
      .Field("targetGraphic", &Button::targetGraphic)
      .Field("normalColor", &Button::normalColor)
      .Field("highlightedColor", &Button::highlightedColor)
      .Field("pressedColor", &Button::pressedColor)
      .Field("selectedColor", &Button::selectedColor)
      .Field("disabledColor", &Button::disabledColor)
      .Field("colorMultiplier", &Button::colorMultiplier)
      .Field("fadeDuration", &Button::fadeDuration)
      .Method("Press", &Button::Press);

  // padding has the type handled by the FieldCodec specialisation above, so it is read as four
  // numbers in the order left, right, top, bottom.
  registry.Register<GridLayoutGroup>("GridLayoutGroup")
      .Field("padding", &GridLayoutGroup::padding)
      .Field("cellSize", &GridLayoutGroup::cellSize)
      .Field("spacing", &GridLayoutGroup::spacing)
      .Field("startCorner", &GridLayoutGroup::startCorner)
      .Field("startAxis", &GridLayoutGroup::startAxis)
      .Field("childAlignment", &GridLayoutGroup::childAlignment)
      .Field("constraint", &GridLayoutGroup::constraint)
      .Field("constraintCount", &GridLayoutGroup::constraintCount);

  registry.Register<Shadow>("Shadow")
      .Property<Color>("effectColor", &Shadow::EffectColor, &Shadow::SetEffectColor)
      .Property<Vector2>("effectDistance", &Shadow::EffectDistance, &Shadow::SetEffectDistance)
      .Property<bool>("useGraphicAlpha", &Shadow::UseGraphicAlpha, &Shadow::SetUseGraphicAlpha);
}

void RegisterUiAssetLoaders(Assets& assets) {
  // The return type is spelled out because the lambda returns nullptr in one place and a FontPtr
  // in another, from which no single type can be deduced.
  assets.RegisterLoader<const Font>([](const std::filesystem::path& file, std::string& error) -> FontPtr {
    Result<FontPtr> font = Font::LoadFile(file.string());
    // The comma expression stores the message first and then yields nullptr as the returned value.
    if (font.HasError()) return error = font.GetError(), nullptr;
    return std::move(font).Get();
  });
  assets.RegisterLoader<const Texture>([](const std::filesystem::path& file, std::string& error) -> TexturePtr {
    Result<TexturePtr> texture = Texture::LoadFile(file.string());
    if (texture.HasError()) return error = texture.GetError(), nullptr;
    return std::move(texture).Get();
  });
  assets.RegisterLoader<const SpriteAtlas>([](const std::filesystem::path& file, std::string& error) -> SpriteAtlasPtr {
    Result<SpriteAtlasPtr> atlas = SpriteAtlas::LoadFile(file.string());
    if (atlas.HasError()) return error = atlas.GetError(), nullptr;
    return std::move(atlas).Get();
  });
  // Captures `assets` by reference, since it needs the root and loads atlases through it; the
  // object must therefore still exist whenever this loader runs.
  assets.RegisterLoader<const Sprite>([&assets](const std::filesystem::path& file, std::string& error) -> SpritePtr {
    // Taken relative to the asset root so that a '#' in the root's own path is not mistaken for
    // the separator. generic_string gives forward slashes on every platform.
    const std::string relative = file.lexically_relative(assets.Root()).generic_string();
    // The last '#' separates atlas and sprite: "ui/a#b.atlas#coin" splits into "ui/a#b.atlas" and
    // "coin". A sprite name therefore cannot contain '#', and a picture with '#' in its relative
    // path is taken for an atlas reference.
    const size_t hash = relative.rfind('#');
    if (hash == std::string::npos) {
      Result<TexturePtr> texture = Texture::LoadFile(file.string());
      if (texture.HasError()) return error = texture.GetError(), nullptr;
      Sprite s;
      s.name = file.stem().string();
      s.texture = std::move(texture).Get();
      // Covers the whole picture, so a 64x32 texture gives {0, 0, 64, 32}. The texture must be
      // assigned before this line, which reads its size.
      s.rect = {0, 0, static_cast<float>(s.texture->Width()), static_cast<float>(s.texture->Height())};
      return std::make_shared<const Sprite>(std::move(s));
    }
    // Goes through Assets with the root-relative path instead of calling SpriteAtlas::LoadFile.
    // The same error string is handed on, so a null atlas needs no message of its own here.
    SpriteAtlasPtr atlas = assets.Load<SpriteAtlas>(relative.substr(0, hash), error);
    if (!atlas) return nullptr;
    // A path ending in '#' gives an empty name, which is looked up like any other.
    const std::string name = relative.substr(hash + 1);
    // Tested before GetSprite so that an absent name ends in an error giving both the file and the
    // sprite.
    if (!atlas->Contains(name)) {
      error = Escaped(file.string(), 4096) + ": the atlas has no sprite named " + Quoted(name);
      return nullptr;
    }
    return atlas->GetSprite(name);
  });
  // With a single return statement the type is deduced, so none is written. The loader only picks
  // the parser; reading and error text are left to LoadTextAsset.
  assets.RegisterLoader<const Color>([](const std::filesystem::path& file, std::string& error) {
    return LoadTextAsset<Color>(file, error, ParseColorAsset);
  });
  assets.RegisterLoader<const AnimationCurve>([](const std::filesystem::path& file, std::string& error) {
    return LoadTextAsset<AnimationCurve>(file, error, ParseAnimationCurve);
  });
}

}  // namespace engine
