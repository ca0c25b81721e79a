/*
 * Checks how sprites are looked up by name through one shared manager that indexes an atlas when
 * it wakes. Place() builds an atlas from a short JSON list, hands it to a manager and wakes it;
 * the static lookups then go through that manager. Numbers are turned into names with at least two
 * digits, and a missing name gives null and a warning. The first manager to wake stays the shared
 * one.
 */
#include "framework/world/sprite_atlas_manager.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/setup/engine_setup.h"
#include "engine/ui/texture.h"
#include "framework/register_framework.h"
#include "tests/support/engine_test_context.h"

namespace framework {
namespace {

class SpriteAtlasManagerTest : public ::testing::Test {
 protected:
  // The index's instance is a RunStatic: gone again when the test's run ends.
  static void SetUpTestSuite() { engine::EngineSetup::Register(RegisterFramework); }

  SpriteAtlasManager& Place(std::string_view spritesJson) {
    // The doubled braces come out of the formatter as single ones, so the list ends up as the
    // value of "sprites". The 64 by 64 texture is large enough for each rectangle used in these
    // tests.
    const engine::Result<engine::SpriteAtlasPtr> atlas = engine::SpriteAtlas::FromJson(
        fmt::format(R"({{"sprites": {}}})", spritesJson), std::make_shared<engine::Texture>(64, 64), "test atlas");
    // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
    // function that returns a reference.
    EXPECT_FALSE(atlas.HasError()) << atlas.GetError();
    // Inactive first so the atlas is set before the manager wakes, as scene data does.
    engine::GameObject& object = ctx.Spawn("Atlas");
    object.SetActive(false);
    auto& manager = *object.AddComponent<SpriteAtlasManager>();
    manager.spriteAtlas = atlas.Get();
    object.SetActive(true);
    return manager;
  }

  engine::test::EngineTestContext ctx;
};

TEST_F(SpriteAtlasManagerTest, NamesPreviewsAndThumbnailsWithTwoDigits) {
  Place(R"json([{"name": "05", "rect": [0, 0, 8, 8]}, {"name": "123", "rect": [8, 0, 8, 8]},
            {"name": "Stage_03", "rect": [16, 0, 8, 8]}, {"name": "Stage_10", "rect": [24, 0, 8, 8]}])json");
  struct Case {
    engine::SpritePtr got;
    const char* name;
  };
  // Two digits are a minimum and not a limit: 5 becomes "05", while 123 keeps its three digits.
  const Case cases[] = {
      {SpriteAtlasManager::GetCharacterPreview(5), "05"},
      {SpriteAtlasManager::GetCharacterPreview(123), "123"},
      {SpriteAtlasManager::GetStageThumbnail(3), "Stage_03"},
      {SpriteAtlasManager::GetStageThumbnail(10), "Stage_10"},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.got, nullptr) << c.name;
    EXPECT_EQ(c.got->name, c.name);
  }
}

TEST_F(SpriteAtlasManagerTest, CloneSuffixIsDroppedAndALaterNameWins) {
  SpriteAtlasManager& manager =
      Place(R"json([{"name": "Hat(Clone)", "rect": [0, 0, 8, 8]}, {"name": "Hat", "rect": [8, 0, 8, 8]}])json");
  // The atlas list keeps both sprites, but "Hat(Clone)" and "Hat" share one key in the index. The
  // second replaces the first, so the lookup returns the rectangle that starts at x = 8.
  EXPECT_EQ(manager.sprites.size(), 2u);
  ASSERT_EQ(manager.spriteList.size(), 1u);
  EXPECT_EQ(SpriteAtlasManager::GetSprite("Hat")->rect.x, 8.0f);
}

TEST_F(SpriteAtlasManagerTest, AMissingNameWarnsAndGivesNone) {
  Place(R"json([{"name": "Hat", "rect": [0, 0, 8, 8]}])json");
  engine::LogCapture log;
  // Stage 7 is looked up as "Stage_07", and the warning has to contain that full name, so that the
  // log tells which sprite is absent.
  EXPECT_EQ(SpriteAtlasManager::GetStageThumbnail(7), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warn, "Stage_07"));
}

TEST_F(SpriteAtlasManagerTest, ASecondManagerDeactivatesItself) {
  // An empty atlas is enough, as this test is about which manager is shared and looks up no
  // sprite.
  SpriteAtlasManager& first = Place(R"json([])json");
  engine::GameObject& other = ctx.Spawn("Other");
  other.AddComponent<SpriteAtlasManager>();
  EXPECT_FALSE(other.ActiveSelf());
  EXPECT_EQ(SpriteAtlasManager::Instance(), &first);
}

}  // namespace
}  // namespace framework
