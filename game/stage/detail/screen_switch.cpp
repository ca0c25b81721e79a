/*
 * Sets a screen object's active flag and traces the change, returning early when the flag already
 * matches so that repeats leave no event.
 */
#include "game/stage/detail/screen_switch.h"

#include "engine/core/game_object.h"
#include "engine/core/trace.h"

namespace game::detail {

void SetScreenShown(engine::GameObject& screen, std::string_view screenName, bool shown) {
  if (screen.ActiveSelf() == shown) return;
  screen.SetActive(shown);
  engine::TraceEvent("screen").Str("name", screenName).Bool("shown", shown).Emit();
}

}  // namespace game::detail
