/*
 * Supplies two-component float arithmetic, passed and returned by value; only the compound
 * assignments change a vector in place. Helpers build on one another: Distance goes through
 * Magnitude, and Lerp clamps t before it hands over to LerpUnclamped. Where a vector is divided by
 * its own length, a test comes first, so a zero vector gives a defined result.
 */
#pragma once
#include <cmath>

#include "engine/math/mathf.h"

namespace engine {

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 One() { return {1.0f, 1.0f}; }
  static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
  static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
  constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
  // Compares components exactly, so two results that differ only by rounding are unequal.
  constexpr bool operator==(const Vector2&) const = default;

  float Magnitude() const { return std::sqrt(x * x + y * y); }
  constexpr float SqrMagnitude() const { return x * x + y * y; }
  Vector2 Normalized() const {
    float m = Magnitude();
    // At 1e-5 or below the result is zero, not a unit vector, so a caller that needs a direction
    // has to test for it.
    return m > 1e-5f ? *this / m : Zero();
  }

  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
    Vector2 d = target - current;
    float m = d.Magnitude();
    // Landing on target within maxDelta prevents overshoot, and the zero test keeps d / m defined
    // when maxDelta is negative. From (0, 0) to (3, 4) with maxDelta 2, m is 5 and the result is
    // (1.2, 1.6).
    return (m <= maxDelta || m == 0.0f) ? target : current + d / m * maxDelta;
  }
  static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
    float sq = v.SqrMagnitude();
    // Comparing squares saves the root for vectors that are too long.
    return sq > maxLength * maxLength ? v / std::sqrt(sq) * maxLength : v;
  }
  /// Unsigned angle in degrees, [0, 180]; 0 when either vector is zero.
  static float Angle(Vector2 a, Vector2 b) {
    // atan2 stays exact near 0 and 180 degrees, where acos of the cosine loses ~0.02 degrees.
    return std::atan2(std::fabs(a.x * b.y - a.y * b.x), Dot(a, b)) * Mathf::Rad2Deg;
  }
};

constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

}  // namespace engine
