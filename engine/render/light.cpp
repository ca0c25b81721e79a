#include "engine/render/light.h"

#include "engine/core/transform.h"
#include "engine/render/detail/enabled_list.h"

namespace engine {

DirectionalLight Light::ToDirectionalLight() const {
  return {.direction = GetTransform().Forward(),
          .color = color,
          .intensity = intensity,
          .skyAmbient = skyAmbient,
          .groundAmbient = groundAmbient,
          .shadowStrength = shadowStrength,
          .shadows = shadows};
}

void Light::OnEnable() { detail::AddEnabled(this); }
void Light::OnDisable() { detail::RemoveEnabled(this); }
const std::vector<Light*>& Light::AllEnabled() { return detail::EnabledList<Light>(); }

}  // namespace engine
