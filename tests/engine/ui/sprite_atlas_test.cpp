/*
 * Checks loading a sprite atlas from a JSON sidecar that names regions of one texture. Each test
 * gets a temporary folder holding a real 64x32 PNG, writes its own sidecar beside it and passes
 * the path to SpriteAtlas::LoadFile. The result is either an atlas whose sprites are compared with
 * hand-worked values, or an error whose text must name the file and the faulty entry.
 */
#include "engine/ui/sprite_atlas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "png_writer.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class SpriteAtlasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process tag keeps test processes running at the same time out of each other's folder,
    // which TearDown deletes whole.
    dir = fs::temp_directory_path() / ("prankpose_atlas_" + engine::TestProcessTag());
    fs::create_directories(dir);
    const auto png = test::EncodePng(64, 32, std::vector<Color32>(64 * 32, Color32(9, 9, 9, 255)));
    std::ofstream(dir / "ui.png", std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.size());
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string Write(const std::string& json) {
    const auto path = dir / "ui.json";
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // path is returned. A second call replaces the earlier sidecar.
    std::ofstream(path) << json;
    return path.string();
  }
  fs::path dir;
};

TEST_F(SpriteAtlasTest, LoadsNamedRegionsOfOneTexture) {
  auto r = SpriteAtlas::LoadFile(Write(R"({"texture": "ui.png", "pixelsPerUnit": 50, "sprites": [
      {"name": "Button", "rect": [0, 0, 32, 16], "border": [4, 4, 4, 4]},
      {"name": "07", "rect": [32, 16, 32, 16], "pivot": [0, 1]}]})"));
  ASSERT_FALSE(r.HasError()) << r.GetError();
  const SpriteAtlasPtr& atlas = r.Get();
  EXPECT_EQ(atlas->SpriteCount(), 2);
  SpritePtr button = atlas->GetSprite("Button");
  ASSERT_TRUE(button);
  EXPECT_EQ(button->texture, atlas->AtlasTexture());
  // Pixels are divided by the 64x32 texture size: 32/64 and 16/32 give 0.5 each. The second sprite
  // starts at (32, 16), hence at (0.5, 0.5).
  EXPECT_EQ(button->UvRect(), Rect(0, 0, 0.5f, 0.5f));
  EXPECT_TRUE(button->HasBorder());
  EXPECT_EQ(button->pixelsPerUnit, 50.0f);
  SpritePtr preview = atlas->GetSprite("07");
  EXPECT_EQ(preview->UvRect(), Rect(0.5f, 0.5f, 0.5f, 0.5f));
  EXPECT_EQ(preview->pivot, Vector2(0, 1));
  EXPECT_EQ(atlas->Sprites()[1], preview);
}

TEST_F(SpriteAtlasTest, UnknownNameGivesNullAndAWarning) {
  auto r = SpriteAtlas::LoadFile(Write(R"({"texture": "ui.png", "sprites": []})"));
  ASSERT_FALSE(r.HasError());
  // Capturing starts after the load, so the warning has to come from the lookup itself.
  LogCapture log;
  EXPECT_FALSE(r.Get()->GetSprite("Stage_03"));
  EXPECT_TRUE(log.Contains(LogLevel::Warn, "Stage_03"));
}

TEST_F(SpriteAtlasTest, BadSidecarsAreRefusedWithThePlaceOfTheFault) {
  // Each row pairs a faulty sidecar with text its error must contain, mostly the path of the bad
  // entry. Some faults need arithmetic: 1e39 is beyond a float's range, a rect from 40 with width
  // 32 ends at 72 in a 64-pixel texture, and borders of 5 and 5 overrun a width of 8. A repeated
  // name is blamed on the later sprite.
  const struct {
    const char* json;
    const char* where;
  } table[] = {
      {"[1, 2]", "/texture:"},
      {"{", "not valid JSON"},
      {R"({"texture": "ui.png", "sprites": [{"name": "a", "rect": [0, 0, 1e39, 8]}]})", "/sprites/0/rect"},
      {R"({"sprites": []})", "/texture"},
      {R"({"texture": "../ui.png", "sprites": []})", "/texture"},
      {R"({"texture": "/etc/passwd", "sprites": []})", "/texture"},
      {R"({"texture": "missing.png", "sprites": []})", "/texture"},
      {R"({"texture": "ui.png"})", "/sprites"},
      {R"({"texture": "ui.png", "sprites": [{"rect": [0, 0, 1, 1]}]})", "/sprites/0/name"},
      {R"({"texture": "ui.png", "sprites": [{"name": "a", "rect": [0, 0, 1]}]})", "/sprites/0/rect"},
      {R"({"texture": "ui.png", "sprites": [{"name": "a", "rect": [40, 0, 32, 8]}]})", "/sprites/0/rect"},
      {R"({"texture": "ui.png", "sprites": [{"name": "a", "rect": [0, 0, 8, 8], "border": [5, 0, 5, 0]}]})",
       "/sprites/0/border"},
      {R"({"texture": "ui.png", "sprites": [{"name": "a", "rect": [0, 0, 8, 8]}, {"name": "a", "rect": [0, 0, 8, 8]}]})",
       "/sprites/1/name"},
      {R"({"texture": "ui.png", "pixelsPerUnit": 0, "sprites": []})", "/pixelsPerUnit"},
  };
  for (const auto& c : table) {
    auto r = SpriteAtlas::LoadFile(Write(c.json));
    ASSERT_TRUE(r.HasError()) << c.json;
    EXPECT_NE(r.GetError().find("ui.json"), std::string::npos) << r.GetError();
    EXPECT_NE(r.GetError().find(c.where), std::string::npos) << c.json << " -> " << r.GetError();
  }
}

}  // namespace
}  // namespace engine
