/*
 * Checks 4x4 matrices against results obtained another way: quaternion arithmetic, hand-worked
 * points or the identity. A shared table of placements feeds the tests of building and inverting,
 * and a grid of angles covers pure rotations. The remaining tests fix the conventions that callers
 * depend on, namely the order of products, the clip range of projections and the storage layout.
 */
#include "engine/math/matrix4x4.h"

#include <gtest/gtest.h>

#include "tests/engine/math/math_expect.h"

namespace {

using namespace engine;
using mathtest::Near;
using mathtest::NearMatrix;

struct Placement {
  Vector3 t;
  Vector3 euler;
  Vector3 s;
};

const Placement kPlacements[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},        {{1, 2, 3}, {0, 0, 0}, {1, 1, 1}},
    {{0, 0, 0}, {0, 0, 90}, {1, 1, 1}},       {{-4, 0.5f, 10}, {30, -60, 145}, {1, 1, 1}},
    {{2, -3, 1}, {10, 20, 30}, {2, 0.5f, 3}}, {{0, 0, -5}, {-89, 179, 0}, {0.01f, 100, 1}},
    {{100, 200, -300}, {45, 45, 45}, {-1, 1, 1}},
};

TEST(Matrix4x4, TRSTimesItsInverseIsTheIdentity) {
  for (const Placement& p : kPlacements) {
    Matrix4x4 m = Matrix4x4::TRS(p.t, Quaternion::Euler(p.euler), p.s);
    EXPECT_TRUE(NearMatrix(m * m.Inverse(), Matrix4x4::Identity(), 1e-4f)) << ::testing::PrintToString(p.t);
    EXPECT_TRUE(NearMatrix(m.Inverse() * m, Matrix4x4::Identity(), 1e-4f)) << ::testing::PrintToString(p.t);
  }
}

TEST(Matrix4x4, TRSScalesThenRotatesThenTranslates) {
  const Vector3 points[] = {{0, 0, 0}, {1, 0, 0}, {0.5f, -2, 3}};
  for (const Placement& p : kPlacements) {
    Quaternion q = Quaternion::Euler(p.euler);
    Matrix4x4 m = Matrix4x4::TRS(p.t, q, p.s);
    for (Vector3 point : points) {
      // The wanted point is computed without a matrix, and its order is the rule under test:
      // scale, then rotate, then translate.
      Vector3 want = q * Vector3::Scale(p.s, point) + p.t;
      // Float error grows with the size of the numbers, so the tolerance does too. The last
      // placement is about 374 from the origin, which allows roughly 0.0375 there.
      float tolerance = 1e-4f * (1.0f + want.Magnitude());
      EXPECT_TRUE(Near(m.MultiplyPoint(point), want, tolerance));
      EXPECT_TRUE(Near(m.MultiplyPoint3x4(point), want, tolerance));
      // A vector is a direction, so the translation must not reach it.
      EXPECT_TRUE(Near(m.MultiplyVector(point), q * Vector3::Scale(p.s, point), tolerance));
      EXPECT_TRUE(Near(m.Inverse().MultiplyPoint(m.MultiplyPoint(point)), point, 1e-3f));
    }
    EXPECT_TRUE(Near(m.GetPosition(), p.t));
  }
}

TEST(Matrix4x4, RotateMatchesTheQuaternionOnAGridOfTurns) {
  const Vector3 v{0.3f, -1.2f, 2.0f};
  for (float x = -90; x <= 90; x += 30)
    for (float y = 0; y < 360; y += 45)
      for (float z = 0; z < 360; z += 60) {
        // The grid has 7 * 8 * 6 = 336 turns and includes pitches of exactly -90 and 90, where yaw
        // and roll turn about the same line.
        Quaternion q = Quaternion::Euler(x, y, z);
        Matrix4x4 r = Matrix4x4::Rotate(q);
        ASSERT_TRUE(Near(r.MultiplyPoint(v), q * v, 1e-4f)) << x << " " << y << " " << z;
        ASSERT_TRUE(NearMatrix(r.Transposed(), r.Inverse(), 1e-4f)) << "a rotation's inverse is its transpose";
      }
}

TEST(Matrix4x4, ProductComposesRightToLeft) {
  Matrix4x4 move = Matrix4x4::Translate({5, 0, 0});
  Matrix4x4 turn = Matrix4x4::Rotate(Quaternion::AngleAxis(90, Vector3::Forward()));
  // The right-hand matrix acts first. Here (1, 0, 0) turns to (0, 1, 0) and then moves to (5, 1,
  // 0); the other way round it moves to (6, 0, 0) and turns to (0, 6, 0).
  EXPECT_TRUE(Near((move * turn).MultiplyPoint(Vector3::Right()), {5, 1, 0}));
  EXPECT_TRUE(Near((turn * move).MultiplyPoint(Vector3::Right()), {0, 6, 0}));
  const Vector3 p{1, 2, 3};
  Matrix4x4 a = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 2, 2});
  Matrix4x4 b = Matrix4x4::TRS({-1, 0, 4}, Quaternion::Euler(-50, 0, 80), {1, 3, 1});
  EXPECT_TRUE(Near((a * b).MultiplyPoint(p), a.MultiplyPoint(b.MultiplyPoint(p)), 1e-3f));
}

TEST(Matrix4x4, ASingularMatrixInvertsToZero) {
  // A zero scale on y flattens space, the determinant is 0 and no inverse exists. The result is a
  // matrix of zeros rather than infinities or NaN, so callers can test for it.
  Matrix4x4 flat = Matrix4x4::Scale({1, 0, 1});
  Matrix4x4 zero;
  for (float& v : zero.m) v = 0.0f;
  EXPECT_EQ(flat.Inverse(), zero);
}

TEST(Matrix4x4, PerspectiveMapsNearAndFarToTheClipRange) {
  Matrix4x4 p = Matrix4x4::Perspective(90, 2.0f, 0.5f, 100.0f);
  // View space looks down -Z: the near plane is at z = -0.5, the far plane at z = -100.
  EXPECT_NEAR(p.MultiplyPoint({0, 0, -0.5f}).z, -1.0f, 1e-4f);
  EXPECT_NEAR(p.MultiplyPoint({0, 0, -100.0f}).z, 1.0f, 1e-4f);
  // 90 degrees vertical: y = -z is the top edge; x spans twice as wide with aspect 2.
  EXPECT_TRUE(Near(p.MultiplyPoint({0, 10, -10}), {0, 1, p.MultiplyPoint({0, 0, -10}).z}, 1e-4f));
  // At depth 10 the half height is 10 * tan(45 degrees) = 10, and aspect 2 makes the half width
  // 20, so x = 20 is the right edge.
  EXPECT_NEAR(p.MultiplyPoint({20, 0, -10}).x, 1.0f, 1e-4f);
}

TEST(Matrix4x4, OrthoMapsTheBoxOntoTheClipCube) {
  Matrix4x4 o = Matrix4x4::Ortho(0, 1080, 0, 1920, -1, 1);
  EXPECT_TRUE(Near(o.MultiplyPoint({0, 0, 0}), {-1, -1, 0}));
  EXPECT_TRUE(Near(o.MultiplyPoint({1080, 1920, 0}), {1, 1, 0}));
  EXPECT_TRUE(Near(o.MultiplyPoint({540, 960, 0}), {0, 0, 0}));
  // Depth changes sign, as the view looks down -Z: the near value of -1 stands for the plane z =
  // 1, which maps to -1.
  EXPECT_NEAR(o.MultiplyPoint({0, 0, 1}).z, -1.0f, 1e-5f);
}

TEST(Matrix4x4, ElementAccessIsRowThenColumn) {
  Matrix4x4 t = Matrix4x4::Translate({7, 8, 9});
  EXPECT_EQ(t(0, 3), 7);
  EXPECT_EQ(t(2, 3), 9);
  // The flat index is row + 4 * column, so row 0, column 3 is 12.
  EXPECT_EQ(t.m[12], 7);  // column-major storage
  EXPECT_EQ(t.Transposed()(3, 1), 8);
}

}  // namespace
