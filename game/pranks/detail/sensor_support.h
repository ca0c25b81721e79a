#pragma once
// Internal to game/pranks (and its tests): what both contact sensors need of the stage loop.
namespace engine {
class Component;
class Transform;
}  // namespace engine

namespace game {
class PlayScreen;
}

namespace game::detail {

/// The play screen of the MainScene on the object tagged "MainScene", or null with a warning
/// naming `sensor`.
PlayScreen* FindPlayScreen(const engine::Component& sensor);
/// `target_touched` or `target_released` for `target`, with `count` targets touched now out of the
/// play screen's targetCount; a touch (the marker turning green) also gives a short vibration.
void ReportTarget(const PlayScreen& screen, const engine::Transform& target, bool touched, int count);

}  // namespace game::detail
