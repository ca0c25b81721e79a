#pragma once
// The screen shown while the player poses: the running stage number, one marker over each target
// point (red until touched, green while touched; it follows a target that moves), the count of
// touched targets and the prank button. It answers the pose as it goes: a marker pops and a sound
// plays when its target turns green and when it is lost, a soft tick when a knob is grabbed, and
// the prank button pulses while every target is green.
#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "engine/core/template.h"
#include "engine/math/color.h"

namespace engine {
class AudioSource;
class Button;
class Image;
class Text;
}  // namespace engine
namespace framework {
class UIScaleAnimation;
}

namespace game {

class PlayScreen final : public engine::Component {
 public:
  /// Size of the marker pool: a stage shows at most this many target markers.
  static constexpr int kMarkerCount = 4;
  /// RGBA bytes 255, 1, 38, 150.
  static constexpr engine::Color kNotTouchedColor{255.0f / 255.0f, 1.0f / 255.0f, 38.0f / 255.0f, 150.0f / 255.0f};
  /// RGBA bytes 9, 250, 8, 150.
  static constexpr engine::Color kTouchedColor{9.0f / 255.0f, 250.0f / 255.0f, 8.0f / 255.0f, 150.0f / 255.0f};
  /// Real seconds of a marker's pop, and how much larger it starts.
  static constexpr float kPopSeconds = 0.3f;
  static constexpr float kPopGrowth = 0.6f;

  /// Scene data: its click runs OnClickPrank; default none.
  engine::Ref<engine::Button> prankButton;
  /// Scene data: shows "STAGE n"; default none.
  engine::Ref<engine::Text> stageText;
  /// Scene data: a marker template (a layout rect with an image); default none.
  engine::Ref<engine::Template> correctAnswerPoint;
  /// Scene data: played when a target turns green; default none.
  engine::Ref<engine::AudioSource> touchSound;
  /// Scene data: played when a touched target is lost; default none.
  engine::Ref<engine::AudioSource> releaseSound;
  /// Scene data: played when a knob is grabbed; default none.
  engine::Ref<engine::AudioSource> grabSound;
  /// Scene data: a scale animation around the prank button, played forward and back while every
  /// target is touched; default none.
  engine::Ref<framework::UIScaleAnimation> prankPulse;

  /// The marker pool, children of this screen, filled once when the screen is created.
  std::vector<engine::Ref<engine::Transform>> answerPoints;
  /// Marker i's image.
  std::array<engine::Ref<engine::Image>, kMarkerCount> answerPointImages{};
  /// Marker i's pulse (a scale animation on the marker template, if it has one): played forward
  /// and back while the target is untouched, at rest while it is touched.
  std::array<engine::Ref<framework::UIScaleAnimation>, kMarkerCount> answerPointPulses{};
  /// The current stage's target points; entry j is shown by marker j.
  std::vector<engine::Ref<engine::Transform>> targetPoints;
  /// Set when the prank starts; markers keep their colour from then on.
  bool prankStarted = false;
  /// Targets now touched, kept by the contact sensors.
  int collisionCount = 0;
  /// Target points found by the last Init.
  int targetCount = 0;

  /// Prepares markers, text, counters and the button for the stage now loaded.
  void Init();
  /// Recolours the marker of `target` unless the prank has started; other transforms are ignored.
  void SetAnswerPointColor(const engine::Transform& target, bool touched);
  /// Sets the clear flag when every target is touched, then starts the prank.
  void OnClickPrank();
  /// Hides markers, the target points' looks (their children) and the goal zones' looks, knobs
  /// and the button and starts the stage's prank object (tagged "Ani").
  void StartPrank();

  void Awake() override;
  /// Untouched markers pulse again (a hidden screen stops every marker's pulse).
  void OnEnable() override;
  /// Keeps each shown marker over its target while posing (a carried target takes it along) and
  /// ticks when a knob is grabbed.
  void LateUpdate() override;

  /// Target j's marker is green now (false for a target the pool shows no marker for).
  bool IsTouched(int j) const;
  /// Targets whose markers are green now.
  int TouchedCount() const;
  /// Every target of the stage is touched now (false on a stage without targets).
  bool AllTouched() const { return targetCount > 0 && TouchedCount() == targetCount; }

 private:
  /// "STAGE {0}" with the running number, in the language spoken.
  void ShowStageNumber();
  void HideMarkers();
  void SetMarkerColor(int index, bool touched);
  void SetMarkerPulse(int index, bool pulsing);
  void UpdatePrankPulse();
  engine::Sequence PopMarker(int index);

  std::array<engine::SequenceHandle, kMarkerCount> pops_{};
  bool prankPulsing_ = false;
  engine::Ref<engine::GameObject> heldKnob_;
};

}  // namespace game
