/*
 * Collects or creates the dots and repaints them when the page changes. With UsePrepared, Awake
 * gathers the existing images and Init does nothing; otherwise Init must run before Show has dots
 * to colour. Move steps the index within listNum and repaints through Show.
 */
#include "framework/ui/list_indicator.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object_space.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"

namespace framework {

void ListIndicator::Awake() {
  if (!UsePrepared) return;
  indicatorImages.clear();
  // An image on the indicator's own object becomes dot 0, ahead of the children; inactive children
  // are not counted.
  if (engine::Image* own = GetComponent<engine::Image>()) indicatorImages.emplace_back(own);
  for (engine::Transform* child : GetTransform().Children())
    if (child->Owner().ActiveSelf())
      if (engine::Image* image = child->Owner().GetComponent<engine::Image>()) indicatorImages.emplace_back(image);
  listNum = static_cast<int>(indicatorImages.size());
}

void ListIndicator::Init(int count) {
  if (UsePrepared || !indicatorImages.empty()) return;
  engine::GameObject* dot = IndicatorObject.Get();
  engine::Runtime* runtime = Owner().Space().Owner();
  if (!dot || !runtime) {
    engine::Log::Warn("ListIndicator on '{}' has no IndicatorObject to make dots from", Name());
    return;
  }
  listNum = count;
  for (int i = 0; i < count; ++i) {
    engine::GameObject* copy = runtime->Instantiate(*dot);
    if (!copy) continue;
    copy->GetTransform().SetParent(&GetTransform(), true);
    copy->SetActive(true);
    indicatorImages.emplace_back(copy->GetComponent<engine::Image>());
  }
  // The template is hidden once copied, so it does not appear as an extra dot.
  dot->SetActive(false);
}

void ListIndicator::Show(int index) {
  selectedIndex = index;
  for (size_t i = 0; i < indicatorImages.size(); ++i)
    if (engine::Image* image = indicatorImages[i].Get())
      image->SetColor(static_cast<int>(i) == index ? selectedColor : deselectedColor);
}

void ListIndicator::Move(bool right) {
  selectedIndex += right ? 1 : -1;
  if (selectedIndex >= listNum) {
    // With three dots, a move right from 2 gives 3 and is set back to 2 without repainting. With
    // none, max turns -1 into 0.
    selectedIndex = std::max(listNum - 1, 0);
    return;
  }
  if (selectedIndex < 0) {
    selectedIndex = 0;
    return;
  }
  Show(selectedIndex);
}

}  // namespace framework
