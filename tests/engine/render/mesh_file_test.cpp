/*
 * Exercises the binary mesh format, first as bytes in memory and then as files. EncodeMesh and
 * DecodeMesh are checked by a round trip and by damaging a good encoding one place at a time. The
 * disk tests then save and load through a folder per test, looking at what remains after a
 * success, a refused save and a bad path.
 */
#include "engine/render/mesh_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/render/primitives.h"

namespace engine {
namespace {

// Copies through memcpy, so the offset needs no alignment. The four bytes from it must already lie
// inside the vector, since nothing here grows it.
void PutU32(std::vector<uint8_t>& bytes, size_t at, uint32_t v) { std::memcpy(bytes.data() + at, &v, 4); }

TEST(MeshFile, EncodeThenDecodeGivesTheSameMesh) {
  MeshData m = MakePrimitive({.shape = PrimitiveShape::Capsule, .size = {1, 2, 1}});
  Result<MeshData> r = DecodeMesh(EncodeMesh(m), "capsule");
  ASSERT_FALSE(r.HasError()) << r.GetError();
  const MeshData& back = r.Get();
  ASSERT_EQ(back.vertices.size(), m.vertices.size());
  EXPECT_EQ(back.indices, m.indices);
  for (size_t i = 0; i < m.vertices.size(); ++i) {
    EXPECT_EQ(back.vertices[i].position, m.vertices[i].position);
    EXPECT_EQ(back.vertices[i].normal, m.vertices[i].normal);
    EXPECT_EQ(back.vertices[i].uv, m.vertices[i].uv);
  }
}

TEST(MeshFile, BrokenFilesAreRefusedWithAReason) {
  const std::vector<uint8_t> good = EncodeMesh(MakePrimitive({}));
  struct Case {
    const char* name;
    std::vector<uint8_t> (*breakIt)(std::vector<uint8_t>);
    const char* expected;
  };
  // The offsets follow the encoded layout: magic at 0, version at 4, vertex count at 8, and the
  // first vertex position from 16. The last four bytes are the final index. Changing the layout
  // means changing these numbers too, or a case will damage a different field and report another
  // error.
  const Case cases[] = {
      {"empty", [](std::vector<uint8_t>) { return std::vector<uint8_t>{}; }, "too short"},
      {"bad magic", [](std::vector<uint8_t> b) { b[0] = 'X'; return b; }, "magic"},
      {"future version", [](std::vector<uint8_t> b) { PutU32(b, 4, 2); return b; }, "version 2"},
      {"truncated", [](std::vector<uint8_t> b) { b.resize(b.size() - 1); return b; }, "bytes"},
      {"trailing bytes", [](std::vector<uint8_t> b) { b.push_back(0); return b; }, "bytes"},
      // 2^32-1 vertices must not wrap the expected size into something that matches.
      {"huge count", [](std::vector<uint8_t> b) { PutU32(b, 8, 0xFFFFFFFFu); return b; }, "bytes"},
      {"index out of range", [](std::vector<uint8_t> b) { PutU32(b, b.size() - 4, 999); return b; }, "past the"},
      {"NaN", [](std::vector<uint8_t> b) { PutU32(b, 16, 0x7FC00000u); return b; }, "not finite"},
  };
  for (const Case& c : cases) {
    // The damaging functions take their bytes by value, so every case starts from an unharmed copy
    // of the good file.
    Result<MeshData> r = DecodeMesh(c.breakIt(good), "prop.ppmesh");
    ASSERT_TRUE(r.HasError()) << c.name;
    // The second argument of DecodeMesh is only a label, and each refusal must carry it so that a
    // reader knows which asset failed.
    EXPECT_NE(r.GetError().find("prop.ppmesh"), std::string::npos) << c.name;
    EXPECT_NE(r.GetError().find(c.expected), std::string::npos) << c.name << ": " << r.GetError();
  }
}

class MeshFileOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the folder name, which keeps the tests of this fixture out of
    // each other's files.
    dir_ = std::filesystem::temp_directory_path() /
           ("prankpose_mesh_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
};

TEST_F(MeshFileOnDisk, SavedFileLoadsBack) {
  const std::string path = (dir_ / "box.ppmesh").string();
  MeshData m = MakePrimitive({.shape = PrimitiveShape::RoundedBox});
  const Result<void> saved = SaveMeshFile(path, m);
  ASSERT_FALSE(saved.HasError()) << saved.GetError();
  Result<MeshData> r = LoadMeshFile(path);
  ASSERT_FALSE(r.HasError()) << r.GetError();
  EXPECT_EQ(r.Get().indices, m.indices);
  // A completed save must not leave its temporary sibling next to the mesh.
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST_F(MeshFileOnDisk, FailedSaveLeavesTheOldFileIntact) {
  const std::string path = (dir_ / "prop.ppmesh").string();
  MeshData good = MakePrimitive({});
  ASSERT_FALSE(SaveMeshFile(path, good).HasError());
  MeshData bad = good;
  // One index more than a multiple of 3 makes the mesh invalid, so the save must be refused
  // without touching what is already at that path.
  bad.indices.push_back(0);
  const Result<void> failed = SaveMeshFile(path, bad);
  ASSERT_TRUE(failed.HasError());
  EXPECT_NE(failed.GetError().find("multiple of 3"), std::string::npos);
  EXPECT_EQ(LoadMeshFile(path).Get().indices, good.indices);
}

TEST_F(MeshFileOnDisk, MissingFileOrFolderIsAnErrorNamingIt) {
  const Result<MeshData> missing = LoadMeshFile((dir_ / "nope.ppmesh").string());
  ASSERT_TRUE(missing.HasError());
  EXPECT_NE(missing.GetError().find("nope.ppmesh: no such file"), std::string::npos) << missing.GetError();
  // A folder does exist, so it needs a message of its own instead of the one for a missing file.
  const Result<MeshData> folder = LoadMeshFile(dir_.string());
  ASSERT_TRUE(folder.HasError());
  EXPECT_NE(folder.GetError().find("is a folder, not a file"), std::string::npos) << folder.GetError();
}

}  // namespace
}  // namespace engine
