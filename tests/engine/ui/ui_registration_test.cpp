/*
 * Loads scenes written as JSON text, using the UI component types and asset loaders registered at
 * the start, and checks either the live objects or the error that comes back. The fixture fills a
 * temporary folder with a font, a PNG and an atlas, and makes it the asset root; Load then writes
 * the scene there and hands it to the scene loader. One test builds a canvas with a button and
 * clicks it, the other runs a table of bad settings. Registry and assets are shared instances, so
 * the setup must be finished before the first load.
 */
#include "engine/ui/ui_registration.h"

#include <filesystem>
#include <fstream>

#include "engine/core/assets.h"
#include "engine/core/scene_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "png_writer.h"
#include "test_font.h"
#include "ui_test_context.h"
#include "tests/support/temp_folder.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

class UiSceneData : public UITest {
 protected:
  UiSceneData() {
    RegisterUiComponents(ComponentRegistry::Instance());
    RegisterUiAssetLoaders(Assets::Instance());
    // The test's name is part of the path because the folder is wiped next, and two tests sharing
    // one would delete each other's files.
    dir = fs::temp_directory_path() / ("pp_ui_scene_" + engine::TestProcessTag() + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Leftovers of a run that never reached its destructor would make copy_file throw, since by
    // default it refuses to overwrite.
    fs::remove_all(dir);
    fs::create_directories(dir / "fonts");
    fs::copy_file(SourcePath("data/fonts/DejaVuSans.ttf"), dir / "fonts/DejaVuSans.ttf");
    const auto png = EncodePng(64, 32, std::vector<Color32>(64 * 32, Color32(200, 100, 50, 255)));
    std::ofstream(dir / "ui.png", std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.size());
    Write("ui.json", R"({"texture": "ui.png", "sprites": [{"name": "Play", "rect": [0, 0, 48, 24]}]})");
    Assets::Instance().SetRoot(dir);
  }
  ~UiSceneData() override {
    // The assets are dropped while their folder still exists; the base class's context is
    // destroyed only after this body.
    Assets::Instance().Clear();
    fs::remove_all(dir);
  }
  // The temporary stream dies at the end of the statement, which flushes and closes the file
  // before a loader opens it.
  void Write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
  bool Load(const std::string& scene, LoadError& error) {
    Write("scene.json", scene);
    return SceneLoader::LoadScene(ctx.Rt(), dir / "scene.json", error);
  }
  fs::path dir;
};

TEST_F(UiSceneData, ScreenBuiltFromDataTakesClicks) {
  LoadError error;
  // The listener's target is the button's own object, given by its path from the root, so a click
  // calls SetNativeSize on the Image beside the Button.
  ASSERT_TRUE(Load(R"({"objects": [
    {"name": "Canvas", "rect": {},
     "components": [{"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [540, 960],
                     "screenMatchMode": "Expand"},
                    {"type": "Canvas", "sortingOrder": 2}],
     "children": [
       {"name": "Start", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [100, 50]},
        "components": [{"type": "Image", "sprite": "ui.json#Play", "color": [1, 1, 1, 0.5], "imageType": "Sliced"},
                       {"type": "Button", "pressedColor": [1, 0, 0, 1],
                        "onClick": [{"target": "Canvas/Start", "component": "Image", "method": "SetNativeSize"}]}],
        "children": [{"name": "Caption", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                      "components": [{"type": "Text", "font": "fonts/DejaVuSans.ttf", "text": "Start",
                                      "alignment": "MiddleCenter", "fontSize": 20, "raycastTarget": false}]}]}]}
  ]})", error)) << error.ToString();
  ctx.Step();
  GameObject* start = ctx.Rt().Find("Canvas/Start");
  ASSERT_TRUE(start);
  auto* image = start->GetComponent<Image>();
  ASSERT_TRUE(image->Sprite());
  EXPECT_EQ(image->Sprite()->name, "Play");
  EXPECT_EQ(image->GetColor().a, 0.5f);
  EXPECT_EQ(image->Type(), ImageType::Sliced) << "named imageType, since type names the component";
  auto* caption = ctx.Rt().Find("Canvas/Start/Caption")->GetComponent<Text>();
  EXPECT_EQ(caption->Alignment(), TextAnchor::MiddleCenter);
  // One quad for each of the five letters of "Start", so the font was read and the text laid out.
  EXPECT_EQ(caption->Layout().quadCount, 5);
  EXPECT_EQ(start->GetComponent<Button>()->pressedColor, Color::Red());
  EXPECT_EQ(ctx.Rt().Find("Canvas")->GetComponent<CanvasScaler>()->screenMatchMode, ScreenMatchMode::Expand);
  // Twice the reference size: the 100x50 button covers 200x100 pixels from the corner.
  Click({150, 80});
  // SetNativeSize replaces the scene's 100x50 with the 48x24 of the sprite's rect. The click at
  // (150, 80) would miss an unscaled 100x50 button, so this also proves the canvas scale of 2.
  EXPECT_EQ(start->GetTransform().RectData()->sizeDelta, Vector2(48, 24)) << "the click ran the data listener";
}

TEST_F(UiSceneData, BadUiSettingsNameThePlace) {
  const struct {
    const char* name;
    const char* component;
    const char* expect;
  } table[] = {
      {"unknown alignment", R"({"type": "Text", "alignment": "Centre"})", "Centre"},
      {"sprite not in the atlas", R"({"type": "Image", "sprite": "ui.json#Stop"})", "Stop"},
      {"missing font file", R"({"type": "Text", "font": "fonts/None.ttf"})", "None.ttf"},
      {"padding of three", R"({"type": "GridLayoutGroup", "padding": [1, 2, 3]})", "padding"},
      // A folder or a damaged file where an asset belongs: one error naming it, no crash.
      {"folder as font", R"({"type": "Text", "font": "fonts"})", "fonts: is a folder, not a file"},
      {"damaged font", R"({"type": "Text", "font": "broken.ttf"})", "broken.ttf: not a font file"},
      {"folder as atlas", R"({"type": "Image", "sprite": "fonts#Play"})", "fonts: is a folder, not a file"},
      {"folder as texture", R"({"type": "RawImage", "texture": "fonts"})", "fonts: is a folder, not a file"},
      {"damaged texture", R"({"type": "RawImage", "texture": "broken.png"})", "broken.png: broken PNG"},
  };
  // The explicit length 6 keeps the leading zero byte; without it the literal would count as an
  // empty string.
  Write("broken.ttf", std::string("\0\1\0\0\0\x0f", 6) + std::string(200, 'x'));
  Write("broken.png", "\x89PNG\r\n\x1a\n garbage after the signature");
  for (const auto& c : table) {
    // A fresh error for each row, so a message from an earlier row cannot satisfy this one.
    LoadError error;
    EXPECT_FALSE(Load(std::string(R"({"objects": [{"name": "X", "rect": {}, "components": [)") + c.component + "]}]}", error))
        << c.name;
    // Only a fragment is compared: the wording may change, but the message must still name the
    // culprit.
    EXPECT_NE(error.ToString().find(c.expect), std::string::npos) << c.name << ": " << error.ToString();
    EXPECT_EQ(ctx.Rt().Find("X"), nullptr) << c.name << ": nothing half-loaded";
  }
}

}  // namespace
}  // namespace engine::test
