/*
 * Holds a group's opacity and decides whether input may reach an object by walking its ancestors
 * towards the root.
 */
#include "engine/ui/canvas_group.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"

namespace engine {

// NaN becomes 0, as it would otherwise spread through the alpha products of nested groups.
void CanvasGroup::SetAlpha(float a) { alpha_ = std::isnan(a) ? 0.0f : Mathf::Clamp01(a); }

bool CanvasGroupsAllowInteraction(const GameObject& object) {
  for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
    const CanvasGroup* g = t->Owner().GetComponent<CanvasGroup>();
    if (!g || !g->Enabled()) continue;
    if (!g->interactable) return false;
    // Tested after the flag above, so a group that ignores its parents still applies its own
    // setting.
    if (g->ignoreParentGroups) break;
  }
  return true;
}

}  // namespace engine
