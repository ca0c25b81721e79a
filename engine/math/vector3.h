/*
 * Supplies three-component float arithmetic by value, and the geometric helpers that the
 * quaternion and collider code build on. Dot and Cross are the base: projection and reflection use
 * Dot, while Angle and SignedAngle use both. Interpolation clamps t in Lerp and leaves the sum to
 * LerpUnclamped. SmoothDamp is the one helper with state, which it keeps in the caller's velocity.
 */
#pragma once
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/math/vector2.h"

namespace engine {

struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  // z keeps its member default of 0.
  constexpr Vector3(float x_, float y_) : x(x_), y(y_) {}
  constexpr explicit Vector3(Vector2 v) : x(v.x), y(v.y) {}

  static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
  static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
  static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
  static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
  static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }

  constexpr Vector2 XY() const { return {x, y}; }

  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  constexpr Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  constexpr Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  constexpr Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }
  constexpr bool operator==(const Vector3&) const = default;
  // Index 0 is x, 1 is y, and every other value reads z. CapsuleCollider::Geometry relies on this
  // to pick a scale by axis number.
  constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
  constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }

  float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
  /// Unit vector, or zero for vectors too short to have a direction.
  Vector3 Normalized() const {
    float m = Magnitude();
    // Callers recognise the too-short case by the zero result, as Quaternion::AngleAxis and
    // LookRotation do before they go on.
    return m > 1e-5f ? *this / m : Zero();
  }

  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Order matters: Cross(a, b) is the negative of Cross(b, a), and Cross(Right(), Up()) is
  // Forward(). Parallel vectors give zero.
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  // fmin and fmax return the other operand when one is NaN, so a NaN on one side does not reach
  // the result.
  static Vector3 Min(Vector3 a, Vector3 b) { return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)}; }
  static Vector3 Max(Vector3 a, Vector3 b) { return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z)}; }
  static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    Vector3 d = target - current;
    float m = d.Magnitude();
    // The distance test makes the last step land exactly on target; the zero test matters when
    // maxDelta is negative, where d / m would otherwise be 0 / 0.
    return (m <= maxDelta || m == 0.0f) ? target : current + d / m * maxDelta;
  }
  static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
    float sq = v.SqrMagnitude();
    // A longer v keeps its direction: (0, 3, 4) with maxLength 2 has sq 25 against 4 and becomes
    // (0, 1.2, 1.6).
    return sq > maxLength * maxLength ? v / std::sqrt(sq) * maxLength : v;
  }
  static Vector3 Project(Vector3 v, Vector3 onNormal) {
    float sq = onNormal.SqrMagnitude();
    // Dividing by the squared length lets onNormal have any length: (3, 4, 0) on (2, 0, 0) gives 6
    // / 4 = 1.5 and so (3, 0, 0). The threshold avoids dividing by almost nothing.
    return sq < 1e-15f ? Zero() : onNormal * (Dot(v, onNormal) / sq);
  }
  // A planeNormal too short to project on gives a zero projection, so v comes back unchanged.
  static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }
  // normal must be unit length, because its length enters the result twice. (1, -1, 0) off (0, 1,
  // 0) has dot -1 and becomes (1, 1, 0).
  static Vector3 Reflect(Vector3 dir, Vector3 normal) { return dir - normal * (2.0f * Dot(dir, normal)); }
  /// Unsigned angle in degrees, [0, 180]; 0 when either vector is zero.
  static float Angle(Vector3 a, Vector3 b) {
    // atan2 stays exact near 0 and 180 degrees, where acos of the cosine loses ~0.02 degrees.
    return std::atan2(Cross(a, b).Magnitude(), Dot(a, b)) * Mathf::Rad2Deg;
  }
  /// Angle in degrees from a to b, positive when turning about axis by the left-hand rule.
  static float SignedAngle(Vector3 a, Vector3 b, Vector3 axis) {
    float angle = Angle(a, b);
    // Only the sign of the dot product counts, so axis needs no normalising. Right() to Up() is 90
    // about Forward() and -90 about Back(); a dot of exactly zero keeps the angle positive.
    return Dot(axis, Cross(a, b)) < 0.0f ? -angle : angle;
  }
  static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float deltaTime, float maxSpeed = Mathf::Infinity) {
    // maxSpeed is passed to each axis separately, not applied to the vector's length. The caller
    // must keep velocity between calls, as each component is that axis's spring state.
    return {Mathf::SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime, maxSpeed),
            Mathf::SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime, maxSpeed),
            Mathf::SmoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime, maxSpeed)};
  }
};

constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

}  // namespace engine
