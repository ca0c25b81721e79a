#pragma once
#include "engine/core/component.h"

namespace engine {

class GameObject;

/// Opacity and input settings for a subtree. Nested groups multiply their alpha and combine their
/// flags, unless a group ignores its parents.
class CanvasGroup : public Component {
 public:
  float Alpha() const { return alpha_; }
  /// Clamped to 0..1.
  void SetAlpha(float a);
  bool interactable = true;         ///< buttons below react, default true
  bool blocksRaycasts = true;       ///< graphics below can be hit, default true
  bool ignoreParentGroups = false;  ///< start afresh instead of combining with groups above, default false

 private:
  float alpha_ = 1.0f;
};

/// False when an enabled group at or above `object` is not interactable (up to a group that
/// ignores its parents).
bool CanvasGroupsAllowInteraction(const GameObject& object);

}  // namespace engine
