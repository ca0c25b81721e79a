#pragma once
// Explicit registration of the pranks, the pranked person, the chair and the contact sensors for
// scene data; one line of the game's list (game/register_game.cpp).
namespace engine {
class ComponentRegistry;
}

namespace game {

/// AniParents, AniCtrl, AniCtrl2, AniCtrl3, Other, Face, PersonReaction, Chair, ChairCollider and
/// FartCollider.
void RegisterPrankComponents(engine::ComponentRegistry& registry);

}  // namespace game
