#pragma once
// The pranked person: an idle figure that a winning prank swaps for a physics ragdoll in the same
// pose. The ragdoll's bodies may be kinematic in the scene data (so it stands still while hidden);
// the swap frees them.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class Other final : public engine::Component {
 public:
  /// Newtons of the push up that the ragdoll's root gets for one physics step at the swap.
  static constexpr float kSwapPush = 1.0f;
  /// Degrees a second the ragdoll turns as it topples, and the hop (units a second) it gets.
  static constexpr float kToppleSpin = 150.0f;
  static constexpr float kToppleHop = 0.9f;
  /// Explosion strength and radius (world units) of AddForce.
  static constexpr float kExplosionForce = 10000.0f;
  static constexpr float kExplosionRadius = 50.0f;

  /// Scene data: root of the idle figure's skeleton; default none.
  engine::Ref<engine::Transform> root;
  /// Scene data: root of the ragdoll's skeleton (same structure), carrying a Rigidbody; default none.
  engine::Ref<engine::Transform> ragDollRoot;
  /// Scene data: the idle figure, hidden by ChangeRagDoll; default none.
  engine::Ref<engine::GameObject> Idleman;
  /// Scene data: the ragdoll, shown by ChangeRagDoll; default none.
  engine::Ref<engine::GameObject> ragDollMan;

  /// Each active ragdoll bone takes the world placement of its idle bone; the idle figure is
  /// hidden, the ragdoll shown and freed, and its root pushed up gently.
  void ChangeRagDoll();
  /// An explosion centred half a unit below and behind this object, on the ragdoll's root body.
  void AddForce();
  /// Tips the freed ragdoll over towards `away` (world; its height is ignored): every body turns
  /// as one about the root, its top going that way, with a small hop, so that the person falls
  /// over sideways in view rather than onto its face.
  void Topple(engine::Vector3 away);
};

}  // namespace game
