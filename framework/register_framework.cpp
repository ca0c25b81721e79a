/*
 * Fills one registry with the components of the whole framework by passing it to each folder's own
 * function in turn: core, publishing, UI, animation, then world; a new folder needs its call here.
 */
#include "framework/register_framework.h"

#include "framework/animation/register_animation_components.h"
#include "framework/core/register_core_components.h"
#include "framework/publishing/register_publishing_components.h"
#include "framework/ui/register_ui_components.h"
#include "framework/world/register_world_components.h"

namespace framework {

void RegisterFramework(engine::ComponentRegistry& registry) {
  RegisterFrameworkCoreComponents(registry);
  RegisterPublishingComponents(registry);
  RegisterUiComponents(registry);
  RegisterAnimationComponents(registry);
  RegisterWorldComponents(registry);
}

}  // namespace framework
