/*
 * Connects the contact sensors to the stage: one function looks up the play screen, the other
 * announces a target's change by vibration and trace event. Neither alters the play screen, so a
 * sensor must update its count before reporting it.
 */
#include "game/pranks/detail/sensor_support.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/trace.h"
#include "framework/core/device_manager.h"
#include "game/stage/main_scene.h"
#include "game/stage/main_ui.h"
#include "game/stage/play_screen.h"

namespace game::detail {

PlayScreen* FindPlayScreen(const engine::Component& sensor) {
  // Each step passes a null on to the next, so a break anywhere in the chain ends in the single
  // warning below.
  engine::Runtime* runtime = sensor.Owner().Space().Owner();
  engine::GameObject* controller = runtime ? runtime->FindWithTag("MainScene") : nullptr;
  MainScene* scene = controller ? controller->GetComponent<MainScene>() : nullptr;
  MainUI* ui = scene ? scene->mainUI.Get() : nullptr;
  PlayScreen* screen = ui ? ui->playScreen.Get() : nullptr;
  if (!screen)
    engine::Log::Warn("sensor on '{}' found no play screen (MainScene tagged \"MainScene\", its mainUI, its playScreen): "
                      "its contacts count nowhere",
                      sensor.Name());
  return screen;
}

void ReportTarget(const PlayScreen& screen, const engine::Transform& target, bool touched, int count) {
  // This comes before the trace check, so a touch vibrates even when tracing is off.
  if (touched) framework::DeviceManager::Vibrate(framework::DeviceManager::kTapVibrationMs);
  if (!engine::Trace::Enabled()) return;
  // The index stays -1 for a target that is not in the play screen's list, and the event is still
  // sent.
  long long index = -1;
  for (size_t j = 0; j < screen.targetPoints.size(); ++j)
    if (screen.targetPoints[j].Get() == &target) index = static_cast<long long>(j);
  engine::TraceEvent(touched ? "target_touched" : "target_released")
      .Int("index", index)
      .Int("count", count)
      .Int("of", screen.targetCount)
      .Emit();
}

}  // namespace game::detail
