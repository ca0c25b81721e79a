/*
 * Gives the math tests readable failure output and tolerant comparisons. The PrintTo overloads
 * live in the engine namespace because GoogleTest finds them through the argument's type. The
 * checks in mathtest return an AssertionResult, so a test wraps them in EXPECT_TRUE or ASSERT_TRUE
 * and gets the values and the tolerance or deviation with the failure.
 */
#pragma once
// Comparisons for the math tests. Rotations are compared by what they do to the axes, so the
// checks do not lean on the Quaternion functions under test.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

inline void PrintTo(Vector2 v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(Vector3 v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
inline void PrintTo(Quaternion q, std::ostream* os) {
  *os << "(x " << q.x << ", y " << q.y << ", z " << q.z << ", w " << q.w << ")";
}
inline void PrintTo(Color c, std::ostream* os) { *os << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")"; }
// The casts matter: a uint8_t sent to a stream prints as a character, not as a number.
inline void PrintTo(Color32 c, std::ostream* os) {
  *os << "rgba32(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}

}  // namespace engine

namespace mathtest {

inline std::string Show(engine::Vector3 v) { return ::testing::PrintToString(v); }

inline ::testing::AssertionResult Near(engine::Vector3 got, engine::Vector3 want, float tolerance = 1e-5f) {
  // Written as "within tolerance succeeds", so a NaN in either vector makes the comparison false
  // and ends in the failure below.
  if ((got - want).Magnitude() <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got " << Show(got) << ", want " << Show(want) << " (tolerance "
                                       << tolerance << ")";
}

inline ::testing::AssertionResult Near(engine::Vector2 got, engine::Vector2 want, float tolerance = 1e-5f) {
  return Near(engine::Vector3(got), engine::Vector3(want), tolerance);
}

/// Same turn: the three axes land within toleranceDeg of each other (q and -q are the same turn).
inline ::testing::AssertionResult SameRotation(engine::Quaternion got, engine::Quaternion want,
                                               float toleranceDeg = 0.01f) {
  // One axis is not enough, since a turn about Up leaves Up where it was. Comparing three catches
  // a difference about any of them.
  const engine::Vector3 axes[] = {engine::Vector3::Right(), engine::Vector3::Up(), engine::Vector3::Forward()};
  float worst = 0.0f;
  for (engine::Vector3 axis : axes) {
    float dot = engine::Vector3::Dot(got * axis, want * axis);
    float cross = engine::Vector3::Cross(got * axis, want * axis).Magnitude();
    // atan2 of the cross and dot products stays accurate for tiny angles. The cosine of 0.01
    // degrees already rounds to 1 in float, so acos of the dot product could not resolve the
    // default tolerance.
    worst = std::fmax(worst, std::atan2(cross, dot) * engine::Mathf::Rad2Deg);
  }
  if (worst <= toleranceDeg) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << ::testing::PrintToString(got) << " differs from "
                                       << ::testing::PrintToString(want) << " by " << worst << " degrees";
}

// Checks the length only, not which rotation it is. Rotation formulas assume a unit quaternion,
// and repeated products can drift away from that.
inline ::testing::AssertionResult Unit(engine::Quaternion q, float tolerance = 1e-5f) {
  float norm = std::sqrt(engine::Quaternion::Dot(q, q));
  if (std::fabs(norm - 1.0f) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << ::testing::PrintToString(q) << " has norm " << norm;
}

inline ::testing::AssertionResult NearMatrix(const engine::Matrix4x4& got, const engine::Matrix4x4& want,
                                             float tolerance = 1e-5f) {
  for (int i = 0; i < 16; ++i) {
    if (std::fabs(got.m[i] - want.m[i]) > tolerance) {
      // Storage is column by column, so index 12 is reported as row 0, column 3. The loop stops at
      // the first element that is off.
      return ::testing::AssertionFailure() << "element " << i % 4 << "," << i / 4 << " (row,column) is "
                                           << got.m[i] << ", want " << want.m[i];
    }
  }
  return ::testing::AssertionSuccess();
}

/// Angles equal modulo 360.
inline ::testing::AssertionResult SameAngle(float got, float want, float toleranceDeg = 1e-3f) {
  float d = std::fmod(std::fabs(got - want), 360.0f);
  // Takes the shorter way round the circle: 359.9995 against 0 first gives 359.9995, then 0.0005,
  // which passes. -180 and 180 differ by 360, which fmod turns into 0.
  d = std::fmin(d, 360.0f - d);
  if (d <= toleranceDeg) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << got << " is not " << want << " (mod 360) within " << toleranceDeg;
}

}  // namespace mathtest
