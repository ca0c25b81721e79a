/*
 * Builds four small meshes from engine primitives, one per FaceShape, and hands out shared
 * read-only pointers to them. The first request builds all four; later ones only index the table,
 * so faces can switch shapes without making geometry.
 */
#include "game/pranks/detail/face_shapes.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/render/mesh_data.h"
#include "engine/render/primitives.h"

namespace game::detail {

namespace {

using engine::Matrix4x4;
using engine::MeshData;
using engine::PrimitiveShape;
using engine::Quaternion;
using engine::Vector3;

/// A stroke one unit long along X, `thickness` across.
MeshData Stroke(float thickness) {
  // The capsule's length runs along Y, so a quarter turn about Z lays it along X.
  MeshData m;
  m.Append(engine::MakePrimitive({.shape = PrimitiveShape::Capsule, .size = {thickness, 1.0f, thickness}, .segments = 12}),
           Matrix4x4::Rotate(Quaternion::AngleAxis(90.0f, {0.0f, 0.0f, 1.0f})));
  return m;
}

/// Short strokes along half a circle one unit wide, bulging towards +Y (`up`) or -Y.
MeshData Arc(bool up) {
  constexpr int kPieces = 6;
  constexpr float kSweep = 150.0f;  // degrees
  constexpr float kThickness = 0.26f;
  MeshData m;
  for (int i = 0; i < kPieces; ++i) {
    // Each piece sits at the middle of its 25 degree share of the sweep: piece 0 at -62.5 degrees,
    // piece 5 at +62.5.
    const float a = (-kSweep * 0.5f + kSweep * (float(i) + 0.5f) / kPieces) * engine::Mathf::Deg2Rad;
    // Points lie on a circle of radius 0.5, lowered by 0.25 so that the arc's feature position
    // falls near its middle: the crown reaches y = 0.25 and the outer pieces sit near -0.02.
    const Vector3 at{0.5f * std::sin(a), 0.5f * std::cos(a) - 0.25f, 0.0f};
    // The piece's share of the arc is about 0.218 long; the added 0.156 makes neighbours overlap,
    // so no gaps show at the bends.
    const float length = 0.5f * kSweep * engine::Mathf::Deg2Rad / kPieces + kThickness * 0.6f;
    const Vector3 place = up ? at : Vector3{at.x, -at.y, 0.0f};
    // The 90 degrees lay the capsule flat, and the angle then tilts it along the curve. Mirroring
    // the arc in Y reverses that tilt, hence the two signs.
    const float turn = (up ? -a : a) * engine::Mathf::Rad2Deg + 90.0f;
    m.Append(engine::MakePrimitive({.shape = PrimitiveShape::Capsule, .size = {kThickness, length, kThickness}, .segments = 10}),
             Matrix4x4::TRS(place, Quaternion::AngleAxis(turn, {0.0f, 0.0f, 1.0f}), Vector3::One()));
  }
  return m;
}

MeshData Build(FaceShape shape) {
  switch (shape) {
    case FaceShape::Dot:
      return engine::MakePrimitive({.shape = PrimitiveShape::Sphere, .size = {1.0f, 1.0f, 1.0f}, .segments = 16});
    case FaceShape::Bar:
      return Stroke(kBarStroke);
    case FaceShape::ArcUp:
      return Arc(true);
    case FaceShape::ArcDown:
      return Arc(false);
  }
  return {};
}

}  // namespace

std::shared_ptr<const MeshData> FaceShapeMesh(FaceShape shape) {
  // The entries must stay in the enum's order, because the shape's value is the index.
  static const std::shared_ptr<const MeshData> meshes[] = {
      std::make_shared<const MeshData>(Build(FaceShape::Dot)), std::make_shared<const MeshData>(Build(FaceShape::Bar)),
      std::make_shared<const MeshData>(Build(FaceShape::ArcUp)), std::make_shared<const MeshData>(Build(FaceShape::ArcDown))};
  return meshes[int(shape)];
}

}  // namespace game::detail
