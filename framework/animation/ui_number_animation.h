#pragma once
// An integer in a text element, with an optional prefix and suffix, that can count up or down to
// a new value over a short time ("SCORE 1250").
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Text;
}

namespace framework {

class UINumberAnimation final : public engine::Component {
 public:
  /// Scene data: the count steps by real time (else game time); default true.
  bool useRealTime = true;
  /// Scene data: seconds a count takes; default 0.2.
  float animTime = 0.2f;
  /// Scene data: game seconds to wait before a count (game time whatever `useRealTime` says); default 0.
  float delayTime = 0.0f;
  /// Scene data: shown before and after the number; default none (empty).
  std::string prefix, postfix;
  /// The text on the same object, taken when the component is created.
  engine::Ref<engine::Text> text;
  /// The running count.
  engine::SequenceHandle animateRoutine;

  /// The number shown.
  int Number() const { return number_; }
  /// Stops a count in progress where it is, stores the three values and shows them.
  void Init(int number, std::string prefixText, std::string postfixText);
  /// Switches the text's best-fit sizing (shrink to fit its rect) on or off.
  void SetBestFit(bool value);
  /// Counts from the number shown to `toNumber` over `animTime`, each step cut towards zero,
  /// and ends showing exactly `toNumber`.
  void StartAnimation(int toNumber);

  void Awake() override;

 private:
  engine::Sequence CountRoutine(int toNumber);
  void Show();
  int number_ = 0;
  std::string shown_;  // rebuilt in place for every update
};

}  // namespace framework
