/*
 * Sets a screen's own active flag and traces the change; asking for the present state does
 * nothing.
 */
#include "framework/ui/screen_visibility.h"

#include "engine/core/game_object.h"
#include "engine/core/trace.h"

namespace framework {

void SetScreenShown(engine::GameObject& screen, bool shown) {
  if (screen.ActiveSelf() == shown) return;
  screen.SetActive(shown);
  engine::TraceEvent("screen").Str("name", screen.Name()).Bool("shown", shown).Emit();
}

}  // namespace framework
