#pragma once
// Internal to game/stage (and its tests): which knob the player holds, read from the UI event
// system's press, so that the stage's screens can answer a grab without the knobs telling them.
namespace engine {
class Component;
class GameObject;
}

namespace game::detail {

/// The object of the knob (a StageHandle) that took the pointer's press in the run of `asker`,
/// while it is held; null when nothing, or something else, is held.
engine::GameObject* HeldKnob(const engine::Component& asker);

}  // namespace game::detail
