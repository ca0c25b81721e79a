#pragma once
// The start-up logo: shown when the common UI layer is made, it hides itself after `showTime`
// seconds of real time and then runs `DeactivateAction`, which ends the start-up phase. The
// action runs exactly once per logo, also when something hides the logo early.
#include "engine/core/action.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/run_static.h"
#include "engine/core/sequence.h"

namespace framework {

class LogoScreen final : public engine::Component {
 public:
  /// Scene data: seconds of real time the logo stays; default 2.
  float showTime = 2.0f;
  /// Run right after the logo has hidden itself.
  engine::Action<> DeactivateAction;

  static LogoScreen* Instance();
  /// The logo's object is active in the scene.
  static bool Active();
  /// Hides the logo now and ends the start-up once.
  void Hide();

  void Awake() override;
  void Start() override;
  void OnDisable() override;

 private:
  engine::Sequence ShowFor(float seconds);
  void EndOnce();

  static inline engine::RunStatic<engine::Ref<LogoScreen>> instance_;
  bool ended_ = false;
  bool hiding_ = false;
};

}  // namespace framework
