#include "game/stage/complete_screen.h"

#include "engine/prefs/prefs.h"
#include "framework/animation/ui_number_animation.h"
#include "framework/core/component_extensions.h"
#include "game/stage/main_scene.h"

namespace game {

void CompleteScreen::OnEnable() {
  // The children of a screen shown for the first time wake after this call: count a frame later.
  framework::ComponentExtensions::DelayExecute(*this, 0.0f, [this] {
    framework::UINumberAnimation* counter = stageCounter.Get();
    if (!counter) return;
    // The win has already raised the running number to the stage that comes next.
    const int cleared = engine::Prefs::GetInt(MainScene::kStageTotalNumKey, 1) - 1;
    // From 1, so that a first stage never reads "STAGE 0".
    counter->Init(1, "STAGE ", " CLEAR!");
    counter->StartAnimation(cleared);
  }, true);
}

}  // namespace game
