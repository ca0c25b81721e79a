/*
 * Checks the generated primitive meshes against geometry worked out independently of the
 * generator. One table of shapes feeds both the test of bounds, closure and volume and the test of
 * winding against vertex normals. The remaining tests cover fixed facing directions, sizes that
 * are refused and segment counts that are clamped.
 */
#include "engine/render/primitives.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>

#include "engine/core/log.h"

namespace engine {
namespace {

// Signed volume by the divergence theorem: positive only when every face winds outward.
double SignedVolume(const MeshData& m) {
  double v = 0;
  for (size_t i = 0; i < m.indices.size(); i += 3) {
    Vector3 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
            c = m.vertices[m.indices[i + 2]].position;
    // Each term is six times the signed volume of the tetrahedron from the origin to this face.
    // Faces turned away from the origin add and faces turned towards it subtract, so a closed mesh
    // sums to its volume wherever the origin lies.
    v += Vector3::Dot(a, Vector3::Cross(b, c));
  }
  return v / 6.0;
}

using Key = std::tuple<long, long, long>;
// Rounds to steps of 0.0001, so 0.5 becomes 5000. Vertices that share a corner but differ in
// normal or uv get the same key, as do positions apart only by float noise.
Key Quantise(Vector3 p) { return {std::lround(p.x * 1e4), std::lround(p.y * 1e4), std::lround(p.z * 1e4)}; }

// Welded by position, every directed edge of a closed surface is matched by its reverse exactly once.
bool IsWatertight(const MeshData& m) {
  std::map<std::pair<Key, Key>, int> edges;
  for (size_t i = 0; i < m.indices.size(); i += 3)
    for (int e = 0; e < 3; ++e) {
      Key a = Quantise(m.vertices[m.indices[i + e]].position);
      Key b = Quantise(m.vertices[m.indices[i + (e + 1) % 3]].position);
      ++edges[{a, b}];
    }
  for (const auto& [edge, count] : edges) {
    // A missing reverse means a hole. A count of 2 means two triangles run along the edge in the
    // same direction, so one is flipped or duplicated.
    auto reverse = edges.find({edge.second, edge.first});
    if (count != 1 || reverse == edges.end() || reverse->second != 1) return false;
  }
  return true;
}

struct ShapeCase {
  const char* name;
  PrimitiveDef def;
  double volume;  // 0 for open shapes
  Vector3 halfExtents;
};

constexpr float kPi = Mathf::PI;

// Volumes are those of the ideal curved solids. The capsule of height 2 and radius 0.5 is a
// cylinder of height 1 plus one sphere. The rounded box adds up a 0.8 core (0.512), six face slabs
// 0.1 thick (0.384), twelve quarter-round edges that make three cylinders of length 0.8, and eight
// corners that make one sphere.
const ShapeCase kShapes[] = {
    {"box", {.shape = PrimitiveShape::Box, .size = {1, 2, 3}}, 6.0, {0.5f, 1, 1.5f}},
    {"sphere", {.shape = PrimitiveShape::Sphere, .segments = 64}, 4.0 / 3 * kPi * 0.125, {0.5f, 0.5f, 0.5f}},
    {"capsule", {.shape = PrimitiveShape::Capsule, .size = {1, 2, 1}, .segments = 64},
     kPi * 0.25 + 4.0 / 3 * kPi * 0.125, {0.5f, 1, 0.5f}},
    {"cylinder", {.shape = PrimitiveShape::Cylinder, .size = {1, 2, 1}, .segments = 64}, kPi * 0.25 * 2,
     {0.5f, 1, 0.5f}},
    {"rounded box", {.shape = PrimitiveShape::RoundedBox, .cornerRadius = 0.1f, .segments = 64},
     0.512 + 0.2 * 3 * 0.64 + kPi * 0.01 * 2.4 + 4.0 / 3 * kPi * 0.001, {0.5f, 0.5f, 0.5f}},
    {"rounded box, radius half an edge", {.shape = PrimitiveShape::RoundedBox, .cornerRadius = 0.5f, .segments = 64},
     4.0 / 3 * kPi * 0.125, {0.5f, 0.5f, 0.5f}},
    {"plane", {.shape = PrimitiveShape::Plane, .size = {4, 1, 2}}, 0, {2, 0, 1}},
    {"quad", {.shape = PrimitiveShape::Quad, .size = {3, 1, 1}}, 0, {1.5f, 0.5f, 0}},
};

TEST(Primitives, ClosedShapesAreWatertightWoundOutwardWithTheRightVolume) {
  for (const ShapeCase& c : kShapes) {
    SCOPED_TRACE(c.name);
    MeshData m = MakePrimitive(c.def);
    ASSERT_EQ(m.Validate(), "");
    Aabb b = m.Bounds();
    EXPECT_NEAR(b.max.x, c.halfExtents.x, 1e-4f);
    EXPECT_NEAR(b.max.y, c.halfExtents.y, 1e-4f);
    EXPECT_NEAR(b.max.z, c.halfExtents.z, 1e-4f);
    EXPECT_NEAR(b.min.x, -c.halfExtents.x, 1e-4f);
    // Open shapes have border edges without a reverse and enclose nothing, so only their validity
    // and bounds are checked.
    if (c.volume == 0) continue;
    EXPECT_TRUE(IsWatertight(m));
    // Polygons inscribed in curves lose a little volume; 1% at 64 segments.
    EXPECT_NEAR(SignedVolume(m), c.volume, c.volume * 0.01);
  }
}

TEST(Primitives, EveryTriangleFacesTheWayItsVertexNormalsPoint) {
  for (const ShapeCase& c : kShapes) {
    SCOPED_TRACE(c.name);
    MeshData m = MakePrimitive(c.def);
    for (size_t i = 0; i < m.indices.size(); i += 3) {
      const MeshVertex &a = m.vertices[m.indices[i]], &b = m.vertices[m.indices[i + 1]], &v = m.vertices[m.indices[i + 2]];
      Vector3 face = Vector3::Cross(b.position - a.position, v.position - a.position).Normalized();
      for (const MeshVertex* p : {&a, &b, &v}) {
        ASSERT_NEAR(p->normal.Magnitude(), 1.0f, 1e-3f);
        // On curved shapes a smooth vertex normal leans away from the flat face, so the test asks
        // for the same side and not for equality.
        ASSERT_GT(Vector3::Dot(face, p->normal), 0.0f) << "triangle " << i / 3;
      }
    }
  }
}

TEST(Primitives, PlaneFacesUpAndQuadFacesTheCamera) {
  for (auto [shape, normal] : {std::pair{PrimitiveShape::Plane, Vector3::Up()}, std::pair{PrimitiveShape::Quad, Vector3::Back()}}) {
    MeshData m = MakePrimitive({.shape = shape});
    ASSERT_EQ(m.indices.size(), 6u);
    for (const MeshVertex& v : m.vertices) EXPECT_EQ(v.normal, normal);
  }
}

TEST(Primitives, SizeThatIsNotPositiveGivesAnEmptyMeshAndAWarning) {
  // NaN is neither below, equal to nor above zero, so a plain test for zero or less would let it
  // through.
  for (Vector3 size : {Vector3{0, 1, 1}, Vector3{1, -1, 1}, Vector3{1, 1, NAN}}) {
    LogCapture log;
    MeshData m = MakePrimitive({.shape = PrimitiveShape::Sphere, .size = size});
    EXPECT_TRUE(m.vertices.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warn, "must be positive"));
  }
}

TEST(Primitives, SegmentCountIsClampedSoTinyOrHugeValuesStillMakeAMesh) {
  for (int segments : {-5, 0, 100000}) {
    MeshData m = MakePrimitive({.shape = PrimitiveShape::Cylinder, .segments = segments});
    EXPECT_EQ(m.Validate(), "");
    // The limit is 1285 vertices, far fewer than 100000 segments would need, so this fails if the
    // upper clamp is lost.
    EXPECT_LE(m.vertices.size(), 5u * 257u);
  }
}

}  // namespace
}  // namespace engine
