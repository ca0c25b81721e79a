#pragma once
// Procedural meshes for props and test scenes, centred on the origin.
#include "engine/math/vector3.h"
#include "engine/render/mesh_data.h"

namespace engine {

enum class PrimitiveShape { Box, Sphere, Capsule, Cylinder, Plane, Quad, RoundedBox };

struct PrimitiveDef {
  PrimitiveShape shape = PrimitiveShape::Box;
  /// World units, default 1x1x1. Box and rounded box: edge lengths. Sphere: diameter x. Capsule and
  /// cylinder: diameter x, height y along Y. Plane: x by z, facing +Y. Quad: x by y, facing -Z.
  Vector3 size{1.0f, 1.0f, 1.0f};
  /// World units, default 0.1; rounded box only, clamped to half the shortest edge.
  float cornerRadius = 0.1f;
  /// Steps around a full circle, default 24, clamped to 3..256.
  int segments = 24;
};

/// A malformed def (size not positive) logs a warning and gives an empty mesh.
MeshData MakePrimitive(const PrimitiveDef& def);

}  // namespace engine
