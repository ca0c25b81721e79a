#pragma once
// Internal to game/pranks (and its tests): the meshes a face's features are made of, each about
// one unit across in its XY plane (the feature's own scale sizes it), its Z along the head's
// surface normal. Built once and shared by every face.
#include <memory>

namespace engine {
struct MeshData;
}

namespace game::detail {

/// How thick a Bar's stroke is, across its unit length.
constexpr float kBarStroke = 0.3f;

enum class FaceShape {
  Dot,      ///< a round spot: an open eye, an open mouth, a blush
  Bar,      ///< a short stroke along X: a shut eye, a brow, a flat mouth
  ArcUp,    ///< a curve bulging up: a laughing eye, a frown
  ArcDown,  ///< a curve bulging down: a smile
};

std::shared_ptr<const engine::MeshData> FaceShapeMesh(FaceShape shape);

}  // namespace game::detail
