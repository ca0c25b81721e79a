#pragma once
// Casts one ray from its object on request and keeps the hits, nearest first, until the next cast.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "framework/world/layer_mask.h"

namespace framework {

/// One hit of the last cast.
struct RaycasterHit {
  engine::Ref<engine::Collider> collider;  ///< none once the collider is gone
  engine::Vector3 point;                   ///< world
  engine::Vector3 normal;                  ///< unit surface normal at the point
  float distance = 0.0f;                   ///< world units from the object's position
};

class Raycaster final : public engine::Component {
 public:
  // [scene data]
  engine::Vector3 direction{0.0f, -1.0f, 0.0f};  ///< world direction of the ray; default down
  float length = 0.5f;                           ///< world units the ray reaches; default 0.5
  int resultSize = 5;                            ///< most hits kept, at least 1; default 5
  LayerMask mask;                                ///< layers hit; default none

  // [run-time state]
  engine::Ref<engine::Transform> trans;
  /// resultSize records from wake; the first HitCount() are the last cast's, nearest first.
  std::vector<RaycasterHit> results;

  const std::vector<RaycasterHit>& Results() const { return results; }
  int HitCount() const { return hitCount_; }
  engine::Vector3 Direction() const { return direction; }
  void SetDirection(engine::Vector3 d) { direction = d; }
  float Length() const { return length; }
  void SetLength(float l) { length = l; }

  /// Whether the ray hit anything; a zero or non-finite direction casts nothing.
  bool Cast();
  /// The normal of the nearest hit of the last cast, or (0, 1, 0) when it hit nothing.
  engine::Vector3 GetNormal() const;

  void Awake() override;

 private:
  int hitCount_ = 0;
};

}  // namespace framework
