#pragma once
// Probes a box or a sphere at an offset from its object in every frame against chosen layers and
// reports through two events: one call per collider found, or one call when nothing is found.
// Also answers point-in-box questions about its own volume or any box collider.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "framework/world/layer_mask.h"

namespace engine {
class BoxCollider;
}

namespace framework {

enum class CollisionDetectorShape { Box = 0, Sphere = 1 };

/// Raised with the scene object of each collider found.
using DetectEvent = engine::Event<engine::GameObject*>;

class CollisionDetector final : public engine::Component {
 public:
  // [scene data]
  DetectEvent OnDetectCollision;           ///< once per collider found in a frame
  engine::Event<> OnDetectNothing;         ///< once in every frame that finds nothing
  CollisionDetectorShape shape = CollisionDetectorShape::Box;
  engine::Vector3 centerOffset;            ///< probe centre in the object's local space; default 0
  engine::Vector3 size;                    ///< box size in local space before scaling; default 0
  LayerMask layerMask;                     ///< layers probed; default none
  float radius = 0.0f;                     ///< sphere radius before scaling (by the x scale); default 0
  int resultLength = 5;                    ///< most colliders reported per frame, at least 1; default 5

  // [run-time state]
  engine::Ref<engine::Transform> trans;
  /// resultLength entries from wake; none past the last collider found.
  std::vector<engine::Ref<engine::Collider>> collisionResults;
  bool detectPlayer = false;  ///< something was found in the last frame

  bool DetectedCollision() const { return detectedCollision_; }
  const std::vector<engine::Ref<engine::Collider>>& CollisionResults() const { return collisionResults; }
  float Radius() const { return radius; }

  void Clear();
  /// Listeners of an event, those from scene data and those added by code together.
  template <typename... Args>
  static int GetListenerNumber(const engine::Event<Args...>& event) {
    return static_cast<int>(event.ListenerCount());
  }
  /// Inside the axis-aligned box round the object's position plus centerOffset (neither rotated
  /// nor scaled), world scale x size across; bounds count as inside, unchecked axes are ignored.
  bool CheckInsideDetector(engine::Vector3 pos, bool checkX, bool checkY, bool checkZ) const;
  /// Strictly inside the box collider, in its own space (a point on a face is outside).
  static bool PointInOABB(engine::Vector3 point, const engine::BoxCollider& box);
  /// Inside this detector's box in its own space, on the chosen axes; bounds count as inside.
  bool PointInOABB(engine::Vector3 point, bool checkX, bool checkY, bool checkZ) const;

  void Awake() override;
  void Update() override;

 private:
  bool DetectCollision();
  bool detectedCollision_ = false;
};

}  // namespace framework
