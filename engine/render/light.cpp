/*
 * Packs the light's settings into a DirectionalLight, reading the direction from the transform at
 * each call, and passes the component to JoinEnabled and LeaveEnabled as it is switched on and
 * off.
 */
#include "engine/render/light.h"

#include "engine/core/enabled_components.h"
#include "engine/core/transform.h"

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

void Light::OnEnable() { JoinEnabled(*this); }
void Light::OnDisable() { LeaveEnabled(*this); }

}  // namespace engine
