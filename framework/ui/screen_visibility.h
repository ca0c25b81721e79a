#pragma once
// Showing and hiding the framework's screens and dialogs: a screen is shown exactly while its
// object is active, and each change is traced as `screen` under the object's name.
namespace engine {
class GameObject;
}

namespace framework {

/// Activates or deactivates `screen`; traced only when that changes its own active state.
void SetScreenShown(engine::GameObject& screen, bool shown);

}  // namespace framework
