#pragma once
// Internal to game/stage (and its tests): shows or hides a screen's object and traces the change.
#include <string_view>

namespace engine {
class GameObject;
}

namespace game::detail {

/// Sets the object's own active flag; a `screen` trace event is written only when it changes.
void SetScreenShown(engine::GameObject& screen, std::string_view screenName, bool shown);

}  // namespace game::detail
