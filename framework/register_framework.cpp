#include "framework/register_framework.h"

#include "framework/animation/register_animation_components.h"
#include "framework/core/register_core_components.h"
#include "framework/publishing/register_publishing_components.h"
#include "framework/ui/register_ui_components.h"

namespace framework {

void RegisterFramework(const engine::Registries& registries) {
  RegisterFrameworkCoreComponents(registries);
  RegisterPublishingComponents(registries);
  RegisterAnimationComponents(registries);
  RegisterUiComponents(registries);
}

}  // namespace framework
