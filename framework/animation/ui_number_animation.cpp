/*
 * Keeps the number as an integer and rebuilds the whole text from prefix, number and postfix at
 * every change. A count interpolates from the number it finds at its start and finishes by storing
 * the target itself. Init and a new count both end the one in progress, so two counts never write
 * the number by turns.
 */
#include "framework/animation/ui_number_animation.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "framework/animation/animation_timing.h"
#include "framework/core/component_extensions.h"

namespace framework {

namespace {
// In double and 64-bit steps: the span of two ints may not fit an int, nor be exact in a float.
int CountStep(int from, int to, double fraction) {
  // From 10 to 20 at fraction 0.25 gives 12.5, shown as 12; from -10 to 0 it gives -7.5, shown as
  // -7.
  const double span = static_cast<double>(static_cast<int64_t>(to) - static_cast<int64_t>(from));
  return static_cast<int>(std::trunc(static_cast<double>(from) + span * fraction));
}
}  // namespace

void UINumberAnimation::Awake() {
  text = GetComponent<engine::Text>();
  if (!text)
    engine::Log::Warn("UINumberAnimation on '{}' has no Text on its object: the number will not show", Name());
}

void UINumberAnimation::Init(int number, std::string prefixText, std::string postfixText) {
  StopAllSequences();
  // The sequence behind this handle has just been stopped, so the handle is emptied to match.
  animateRoutine = {};
  number_ = number;
  prefix = std::move(prefixText);
  postfix = std::move(postfixText);
  Show();
}

void UINumberAnimation::SetBestFit(bool value) {
  if (engine::Text* t = text.Get()) t->SetResizeTextForBestFit(value);
}

void UINumberAnimation::StartAnimation(int toNumber) {
  ComponentExtensions::RestartRoutine(*this, animateRoutine, CountRoutine(toNumber));
}

engine::Sequence UINumberAnimation::CountRoutine(int toNumber) {
  // Fixed for the whole count, since `number_` changes at each step. A count that interrupts
  // another goes on from the value reached, without a jump.
  const int from = number_;
  if (delayTime != 0.0f) co_await AnimationDelay{delayTime, false};
  for (float t = 0.0f; t < animTime; t += AnimationStep(useRealTime)) {
    number_ = CountStep(from, toNumber, t / animTime);
    Show();
    co_await engine::NextFrame{};
  }
  // Stores the exact target, as the last step falls short of it; with `animTime` 0 this is the
  // only update.
  number_ = toNumber;
  Show();
}

void UINumberAnimation::Show() {
  shown_.clear();
  shown_ += prefix;
  fmt::format_to(std::back_inserter(shown_), "{}", number_);
  shown_ += postfix;
  if (engine::Text* t = text.Get()) t->SetText(shown_);
}

}  // namespace framework
