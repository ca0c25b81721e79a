#pragma once
// A cartoon face on a head: two eyes, a mouth, two brows and two blushes, small meshes lying on
// the head's surface, in one of a few expressions that the pranks switch between. It builds its
// features as children of its own object when it wakes, so a face in the scene data is one
// component. The features stay active whatever they show (an unused one only stops drawing), so
// an idle figure's head and its ragdoll's head that both carry a face keep matching bone lists.
// A change of expression pops in; an open-eyed face blinks now and then.
#include <array>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"

namespace engine {
class MeshRenderer;
class Transform;
}  // namespace engine

namespace game {

enum class Expression { Calm, Asleep, Startled, Laughing, Coughing, Embarrassed, Angry };

class Face final : public engine::Component {
 public:
  /// Eyes, mouth, brows and blushes, in this order, left (as a viewer sees the face) before right.
  static constexpr int kFeatureCount = 7;
  /// Seconds a change of expression takes to pop in, and how much larger it starts.
  static constexpr float kPopSeconds = 0.18f;
  static constexpr float kPopScale = 0.35f;

  /// Scene data: world units from the head's centre to its surface; default 0.2.
  float radius = 0.2f;
  /// Scene data: the way the face looks, in the head's space; default (0, 0, -1) (towards the camera).
  engine::Vector3 facing{0.0f, 0.0f, -1.0f};
  /// Scene data: the expression it wakes with; default Calm.
  Expression expression = Expression::Calm;
  /// Scene data: eyes and brows; default a soft black.
  engine::Color featureColor{0.15f, 0.15f, 0.18f, 1.0f};
  /// Scene data: the mouth; default a dark red.
  engine::Color mouthColor{0.45f, 0.16f, 0.2f, 1.0f};
  /// Scene data: the blushes; default pink.
  engine::Color blushColor{0.95f, 0.55f, 0.55f, 1.0f};

  /// Shows `e` from this frame on (popping in unless it is already shown).
  void SetExpression(Expression e);
  /// The feature objects, built when the face wakes (null before).
  engine::Transform* Feature(int index) const { return features_[size_t(index)].Get(); }

  void Awake() override;
  void Update() override;

 private:
  /// Places every feature for `expression`, scaled by `grow`, eyes shut while `blinking`.
  void Apply(float grow, bool blinking);

  std::array<engine::Ref<engine::Transform>, kFeatureCount> features_{};
  std::array<engine::Ref<engine::MeshRenderer>, kFeatureCount> renderers_{};
  float sinceChange_ = kPopSeconds;
  float blinkClock_ = 0.0f;
  float blinkEvery_ = 3.0f;
  bool blinking_ = false;
};

}  // namespace game
