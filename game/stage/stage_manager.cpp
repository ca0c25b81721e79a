#include "game/stage/stage_manager.h"

#include "game/stage/stage_handle.h"

namespace game {

void StageManager::Start() {
  std::vector<StageHandle*> found;
  Owner().GetComponentsInChildren(found);  // active ones only: knobs hidden in the data stay out
  handelsUI->assign(found.begin(), found.end());
  for (StageHandle* handle : found) {
    handle->GetTransform().SetLocalScale({handleSize, handleSize, handleSize});
    handle->Owner().SetActive(false);
  }
}

}  // namespace game
