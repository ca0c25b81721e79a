/*
 * Finds the CanvasGroup on an animation's object and makes it opaque, so a run starts from a known
 * opacity.
 */
#include "framework/animation/detail/opacity_group.h"

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/ui/canvas_group.h"

namespace framework::detail {

engine::Ref<engine::CanvasGroup> TakeOpacityGroup(engine::Component& animation, std::string_view typeName) {
  engine::CanvasGroup* group = animation.GetComponent<engine::CanvasGroup>();
  // A missing group is not fatal: the caller gets an empty reference and must check it.
  if (!group) {
    engine::Log::Warn("{} on '{}' has no CanvasGroup on its object: add one, or the element will not change its opacity",
                      typeName, animation.Name());
    return nullptr;
  }
  group->SetAlpha(1.0f);
  return group;
}

}  // namespace framework::detail
