/*
 * Finds the stage knob the player is pressing by reading the UI event system's pointer and keeping
 * the pressed object just when it carries a StageHandle.
 */
#include "game/stage/detail/held_knob.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_system.h"
#include "game/stage/stage_handle.h"

namespace game::detail {

engine::GameObject* HeldKnob(const engine::Component& asker) {
  const engine::UISystem* ui = asker.GetSystem<engine::UISystem>();
  engine::GameObject* pressed = ui ? ui->Events().Pointer().pointerPress.Get() : nullptr;
  return pressed && pressed->GetComponent<StageHandle>() ? pressed : nullptr;
}

}  // namespace game::detail
