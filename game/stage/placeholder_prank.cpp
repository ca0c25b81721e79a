/*
 * Runs a timed sequence: wait, read the clear flag, trace the decision, wait again, then call
 * WinGame or LoseGame on the MainScene found by its tag. A second StartAni restarts the sequence.
 */
#include "game/stage/placeholder_prank.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/trace.h"
#include "framework/core/component_extensions.h"
#include "framework/core/time_extensions.h"
#include "game/stage/main_scene.h"

namespace game {

void PlaceholderPrank::StartAni() { framework::ComponentExtensions::RestartRoutine(*this, routine_, Play()); }

engine::Sequence PlaceholderPrank::Play() {
  co_await framework::TimeExtensions::WaitForSeconds(decisionDelay);
  // Copied once, so a change of the flag during resultDelay no longer alters the result already
  // traced.
  const bool clear = isClear;
  engine::TraceEvent("prank_decided").Bool("clear", clear).Emit();
  co_await framework::TimeExtensions::WaitForSeconds(resultDelay);
  engine::GameObject* controller = Owner().Space().Owner()->FindWithTag("MainScene");
  MainScene* scene = controller ? controller->GetComponent<MainScene>() : nullptr;
  if (!scene) {
    engine::Log::Warn("prank on '{}' found no object tagged \"MainScene\" with a MainScene to report to", Name());
    co_return;
  }
  if (clear)
    scene->WinGame();
  else
    scene->LoseGame();
}

}  // namespace game
