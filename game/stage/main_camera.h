#pragma once
// The main camera's part in the stage loop: it carries the effect shown when a stage is won, and
// frames the stages alike on every screen shape: a screen at least as wide as the stages were
// framed for sees the framed height (and more to the sides), a narrower one the framed width (and
// more above and below), so nothing of a stage is ever cut off.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"

namespace engine {
class Camera;
}

namespace game {

class MainCamera final : public engine::Component {
 public:
  /// Scene data: the victory effect, hidden in the data; default none.
  engine::Ref<engine::GameObject> victoryEffect;
  /// Scene data: width over height of the screen the stages are framed for; default 9:16.
  float designAspect = 9.0f / 16.0f;

  /// The vertical field of view, in degrees, that shows a view framed with `designFov` at
  /// `designAspect` whole on a screen of `aspect`: the same on a wider screen, widened so that the
  /// framed width stays in view on a narrower one. A non-positive aspect keeps `designFov`.
  static float FitFieldOfView(float designFov, float designAspect, float aspect);

  /// Sets the effect's active state (a warning when there is none). Showing it plays its
  /// particle systems again when it has been shown before (their play-on-awake fires only once).
  void VictoryEffectSetAcitve(bool active);

  void Awake() override;
  /// Frames again when the screen changed shape (a window or browser resized).
  void Update() override;

 private:
  void Frame();

  engine::Ref<engine::Camera> camera_;
  float designFieldOfView_ = 0.0f;
  engine::Vector2 framedFor_{};
  bool shownBefore_ = false;
};

}  // namespace game
