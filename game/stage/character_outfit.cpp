/*
 * Recolours the mesh renderers below the object as it wakes, if the player's stored choice says
 * the outfit is worn. Awake checks that the two colour lists pair up, asks Worn, then swaps each
 * matching base colour for its partner.
 */
#include "game/stage/character_outfit.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "framework/core/preferences_manager.h"

namespace game {
namespace {

// Colours from scene data pass through float parsing: "the same colour" allows a byte's rounding.
bool SameColour(engine::Color a, engine::Color b) {
  // Half of one byte step, about 0.00196, so neighbouring byte values, 0.00392 apart, stay
  // distinct. Alpha is not compared.
  constexpr float kByte = 0.5f / 255.0f;
  return std::fabs(a.r - b.r) <= kByte && std::fabs(a.g - b.g) <= kByte && std::fabs(a.b - b.b) <= kByte;
}

}  // namespace

bool CharacterOutfit::Worn() const {
  using framework::PreferencesManager;
  return PreferencesManager::SelectedCharacter() == characterId &&
         PreferencesManager::GetCharacterState(characterId) != framework::CharacterState::Lock;
}

void CharacterOutfit::Awake() {
  if (baseColors.size() != outfitColors.size()) {
    engine::Log::Warn("CharacterOutfit on '{}': {} base colours but {} outfit colours; the outfit is not worn", Name(),
                      baseColors.size(), outfitColors.size());
    return;
  }
  if (!Worn()) return;
  std::vector<engine::MeshRenderer*> looks;
  Owner().GetComponentsInChildren(looks, true);
  for (engine::MeshRenderer* look : looks)
    for (size_t i = 0; i < baseColors.size(); ++i)
      if (SameColour(look->color, baseColors[i])) {
        look->color = outfitColors[i];
        // One swap per renderer: without the break, an outfit colour equal to a later base colour
        // would be swapped again.
        break;
      }
}

}  // namespace game
