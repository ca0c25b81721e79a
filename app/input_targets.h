#pragma once
// Screen positions of the input script's named targets: a scene object's path from a root (UI
// objects at their rect centre, world objects through the main camera), plus names the game adds.
#include <functional>
#include <string>
#include <vector>

#include "engine/math/vector2.h"

namespace engine {
class GameObject;
}

namespace app {

/// Returns true when it knows the name (then `found` tells whether it could be placed).
using TargetResolver = std::function<bool(const std::string& name, engine::Vector2& screen, bool& found,
                                          std::string& whyNot)>;

class InputTargets {
 public:
  void Add(TargetResolver resolver) { resolvers_.push_back(std::move(resolver)); }
  /// Named targets first, then object paths; false with the reason when it cannot be placed.
  bool Resolve(const std::string& name, engine::Vector2& screen, std::string& whyNot) const;

 private:
  std::vector<TargetResolver> resolvers_;
};

/// Screen position of an object: rect centre for UI, camera projection otherwise. False when it
/// is not shown (inactive, or behind the camera) or there is no main camera for a world object.
bool ScreenPositionOf(const engine::GameObject& object, engine::Vector2& screen, std::string& whyNot);

}  // namespace app
