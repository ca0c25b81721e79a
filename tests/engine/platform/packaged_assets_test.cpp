/*
 * Runs PackagedAssets against a small temporary folder that the fixture fills with text, empty,
 * binary and badly encoded files. The tests ask for resources by name and compare status and text,
 * then ask for paths and expect an empty one when the name is refused. A separate table exercises
 * IsValidUtf8 on its own.
 */
#include "engine/platform/packaged_assets.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/files.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

class PackagedAssetsTest : public ::testing::Test {
 protected:
  // A failed ASSERT here makes gtest skip the test body, so no test runs on a half-filled folder.
  void SetUp() override {
    ASSERT_TRUE(Files::CreateFolders(dir.path / "Data").Ok());
    ASSERT_TRUE(Files::WriteText(dir.path / "Data" / "names.txt", "Ann\nBob\n").Ok());
    ASSERT_TRUE(Files::WriteText(dir.path / "Data" / "table.tsv", "21.05.03\tx").Ok());
    ASSERT_TRUE(Files::WriteText(dir.path / "Data" / "empty.txt", "").Ok());
    // The first byte, 0x89, is a UTF-8 continuation byte with no lead byte before it, so the
    // content cannot pass as text.
    ASSERT_TRUE(Files::WriteText(dir.path / "Data" / "logo.png", "\x89PNG").Ok());
    ASSERT_TRUE(Files::WriteText(dir.path / "Data" / "broken.txt", "ok \xFF\xFE not utf8").Ok());
  }
  TempFolder dir;
};

struct ResourceCase {
  const char* resource;
  TextResourceStatus status;
  const char* text;
};

TEST_F(PackagedAssetsTest, TellsMissingFromNotTextResources) {
  // A name without extension finds names.txt or table.tsv, and the full file name works as well.
  // Data/logo exists as a .png, so it is NotText and not Missing. Data/../Data/names would land
  // inside the folder but is still Unsafe, because the .. itself is refused.
  const ResourceCase cases[] = {
      {"Data/names", TextResourceStatus::Ok, "Ann\nBob\n"},
      {"Data/table", TextResourceStatus::Ok, "21.05.03\tx"},
      {"Data/empty", TextResourceStatus::Ok, ""},
      {"Data/names.txt", TextResourceStatus::Ok, "Ann\nBob\n"},
      {"Data/nothing", TextResourceStatus::Missing, ""},
      {"Other/names", TextResourceStatus::Missing, ""},
      {"Data/logo", TextResourceStatus::NotText, ""},
      {"Data/broken", TextResourceStatus::NotText, ""},
      {"Data/../Data/names", TextResourceStatus::Unsafe, ""},
      {"/etc/passwd", TextResourceStatus::Unsafe, ""},
  };
  PackagedAssets assets(dir.path);
  for (const ResourceCase& c : cases) {
    TextResource r = assets.LoadText(c.resource);
    EXPECT_EQ(r.status, c.status) << c.resource;
    EXPECT_EQ(r.text, c.text) << c.resource;
  }
}

TEST_F(PackagedAssetsTest, ResolveStaysInsideTheFolder) {
  PackagedAssets assets(dir.path);
  // No Sounds folder was created: Resolve builds a path without requiring the file to exist.
  EXPECT_EQ(assets.Resolve("Sounds/button.wav"), dir.path / "Sounds" / "button.wav");
  LogCapture log;
  EXPECT_TRUE(assets.Resolve("../secret").empty());
  EXPECT_TRUE(assets.Resolve("Sounds\\x.wav").empty());
  EXPECT_TRUE(assets.Resolve("Sounds//x.wav").empty());
  EXPECT_TRUE(log.Contains(LogLevel::Warn, "asset path"));
}

TEST(Utf8Test, AcceptsWellFormedAndRefusesMalformed) {
  // Overlong means more bytes than needed: C0 AF spells 0x2F in two bytes. E2 announces three
  // bytes but two are there, and the final 0x80 is a continuation byte without a lead.
  const std::pair<const char*, bool> cases[] = {
      {"plain", true},
      {"\xED\x8C\x8C\xEC\x9D\xBC", true},  // Hangul
      {"\xF0\x9F\x98\x80", true},          // U+1F600
      {"\xC0\xAF", false},                 // overlong '/'
      {"\xED\xA0\x80", false},             // surrogate
      {"\xF4\x90\x80\x80", false},         // past U+10FFFF
      {"\xE2\x82", false},                 // cut short
      {"\x80", false},
  };
  for (auto [text, valid] : cases) EXPECT_EQ(IsValidUtf8(text), valid) << text;
}

}  // namespace
}  // namespace engine
