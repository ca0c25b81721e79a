#pragma once
// Dresses a character in the outfit the player has won: when the selected character is this
// outfit's id and is no longer locked, every look below this object painted in one of
// `baseColors` takes the outfit colour at the same place. A stage's rig wakes with each stage
// load, so a newly won outfit is worn from the next stage on.
#include <vector>

#include "engine/core/component.h"
#include "engine/math/color.h"

namespace game {

class CharacterOutfit final : public engine::Component {
 public:
  int characterId = 1;                      ///< the stored character whose unlock brings this outfit; default 1
  std::vector<engine::Color> baseColors;    ///< the plain outfit's colours; default none
  std::vector<engine::Color> outfitColors;  ///< what each becomes, same order; default none

  /// True when the stored state says the player wears this outfit.
  bool Worn() const;

  void Awake() override;
};

}  // namespace game
