/*
 * Pushes a scene's gravity and ignored layer pairs into the running PhysicsSystem at the moment
 * the component is enabled; fields changed later have no effect until it is enabled again.
 */
#include "engine/physics/physics_settings.h"

#include <fmt/ranges.h>

#include <charconv>

#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/physics/physics_system.h"

namespace engine {

namespace {

/// A layer by name or by its number written out; -1 when neither.
int LayerByName(const std::string& text) {
  // Names win over numbers, so a layer named "3" is found before layer number 3.
  if (int named = Layers::NameToLayer(text); named >= 0) return named;
  int number = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be the number: "12a" parses as 12 but stops at the "a", giving -1.
  return error == std::errc{} && end == text.data() + text.size() && IsValidLayer(number) ? number : -1;
}

}  // namespace

void PhysicsSettings::OnEnable() {
  PhysicsSystem* system = GetSystem<PhysicsSystem>();
  if (!system) {
    Log::Warn("PhysicsSettings on '{}': no PhysicsSystem runs this scene", Name());
    return;
  }
  system->World().SetGravity(gravity);
  // Starts from a fresh matrix, not the world's, so pairs ignored earlier do not carry over.
  CollisionMatrix matrix;
  for (const auto& pair : ignoredLayerPairs) {
    const int a = pair.size() == 2 ? LayerByName(pair[0]) : -1;
    const int b = pair.size() == 2 ? LayerByName(pair[1]) : -1;
    if (a < 0 || b < 0) {
      Log::Warn("PhysicsSettings on '{}': an ignored pair needs two known layers, got [{}]", Name(),
                fmt::join(pair, ", "));
      continue;
    }
    matrix.SetCollides(a, b, false);
  }
  system->World().SetCollisionMatrix(matrix);
}

}  // namespace engine
