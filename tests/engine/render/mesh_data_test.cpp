/*
 * Tests the mesh container's validation, normals, appending and bounds with shapes small enough to
 * work out by hand. Triangle supplies a valid mesh that the tests damage or extend, and a default
 * primitive serves as the box to append.
 */
#include "engine/render/mesh_data.h"

#include <gtest/gtest.h>

#include "engine/render/primitives.h"

namespace engine {
namespace {

MeshData Triangle() {
  MeshData m;
  m.vertices = {{{0, 0, 0}, {}, {}}, {{0, 1, 0}, {}, {}}, {{1, 0, 0}, {}, {}}};
  m.indices = {0, 1, 2};
  return m;
}

TEST(MeshData, ValidateNamesTheFault) {
  struct Case {
    const char* name;
    void (*breakIt)(MeshData&);
    const char* expected;
  };
  const Case cases[] = {
      {"no vertices", [](MeshData& m) { m.vertices.clear(); }, "no vertices"},
      {"no indices", [](MeshData& m) { m.indices.clear(); }, "not a positive multiple of 3"},
      {"partial triangle", [](MeshData& m) { m.indices.push_back(0); }, "not a positive multiple of 3"},
      {"index past the end", [](MeshData& m) { m.indices[1] = 3; }, "past the 3 vertices"},
      {"NaN position", [](MeshData& m) { m.vertices[2].position.y = NAN; }, "not finite"},
      {"infinite uv", [](MeshData& m) { m.vertices[0].uv.x = INFINITY; }, "not finite"},
  };
  EXPECT_EQ(Triangle().Validate(), "");
  // Each case breaks a fresh triangle, so one fault cannot hide another. With 3 vertices the
  // highest valid index is 2, which makes 3 the first one past the end.
  for (const Case& c : cases) {
    MeshData m = Triangle();
    c.breakIt(m);
    EXPECT_NE(m.Validate().find(c.expected), std::string::npos) << c.name << ": " << m.Validate();
  }
}

TEST(MeshData, RecalculatedNormalsFollowTheClockwiseFrontFaceRule) {
  MeshData m = Triangle();  // clockwise seen from -Z, so it faces -Z
  m.RecalculateNormals();
  // The edges from vertex 0 are (0,1,0) and (1,0,0); their cross product is (0,0,-1), which is
  // Back.
  for (const MeshVertex& v : m.vertices) EXPECT_EQ(v.normal, Vector3::Back());
}

TEST(MeshData, AppendPlacesVerticesAndTurnsNormalsWithTheTransform) {
  MeshData target = Triangle();
  MeshData box = MakePrimitive({});
  Matrix4x4 t = Matrix4x4::TRS({10, 0, 0}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
  target.Append(box, t);
  ASSERT_EQ(target.vertices.size(), 3 + box.vertices.size());
  // Appended indices must be shifted by the 3 vertices already there, or they would point into the
  // triangle.
  EXPECT_EQ(target.indices[3], box.indices[0] + 3);
  // Leaves out the triangle's own 3 vertices. The unit box scaled by 2 reaches 1 to each side of x
  // = 10, hence 9 to 11.
  Aabb b = MeshData{{target.vertices.begin() + 3, target.vertices.end()}, {}}.Bounds();
  EXPECT_NEAR(b.min.x, 9.0f, 1e-4f);
  EXPECT_NEAR(b.max.x, 11.0f, 1e-4f);
  // Box face +X turned 90 degrees about Y faces -Z; its normal must stay unit length.
  const MeshVertex& moved = target.vertices[3];
  EXPECT_NEAR(moved.normal.Magnitude(), 1.0f, 1e-4f);
  EXPECT_NEAR(moved.normal.z, -1.0f, 1e-4f);
}

TEST(MeshData, TransformBoundsCoversTheRotatedBox) {
  Aabb local{{-1, -1, -1}, {1, 1, 1}};
  Aabb world = TransformBounds(local, Matrix4x4::TRS({0, 5, 0}, Quaternion::Euler(0, 45, 0), Vector3::One()));
  // The corner at x = 1, z = 1 swings onto the X axis at distance sqrt(1 + 1). Y is untouched by
  // the turn, so the bottom is 5 - 1 = 4.
  EXPECT_NEAR(world.max.x, std::sqrt(2.0f), 1e-4f);
  EXPECT_NEAR(world.min.y, 4.0f, 1e-4f);
  EXPECT_TRUE(TransformBounds(Aabb{}, Matrix4x4::Identity()).IsEmpty());
}

}  // namespace
}  // namespace engine
