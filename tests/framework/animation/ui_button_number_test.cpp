/*
 * Checks button press feedback and counting text by stepping simulated frames and reading back
 * what is shown. Each fixture builds its element with the animation component added last, so the
 * graphics, shadows or text are already there for it. Button tests send pointer events and compare
 * scale, shadow offsets and the vibration trace; number tests start a count and compare the text.
 * Frames are 1/60 s, so step counts stand for times: 3 steps are 0.05 s, half of a 0.1 s press.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "animation_test_context.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/shadow.h"
#include "engine/ui/text.h"
#include "framework/core/preferences_manager.h"
#include "framework/animation/ui_button_animation.h"
#include "framework/animation/ui_number_animation.h"

namespace framework::test {
namespace {

using engine::Vector2;
using engine::Vector3;

class UIButtonAnimationTest : public AnimationTest {
 protected:
  std::vector<std::string> Vibrations() const { return TraceOf("vibrate"); }

  /// A button element with a drop shadow on itself and one on its label.
  UIButtonAnimation& Button(Vector3 scale = {1, 1, 1}) {
    engine::GameObject& o = Element("Button");
    // The scale must be set before UIButtonAnimation is added, since the tests expect clickedScale
    // to be derived from it as soon as this helper returns, with no frame stepped.
    o.GetTransform().SetLocalScale(scale);
    auto* image = o.AddComponent<engine::Image>();
    auto* button = o.AddComponent<engine::Button>();
    button->targetGraphic = image;
    button->pressedColor = engine::Color(0.5f, 0.5f, 0.5f, 1);
    o.AddComponent<engine::Shadow>()->SetEffectDistance({4, -4});
    engine::GameObject& label = Element("Label");
    label.GetTransform().SetParent(&o.GetTransform());
    label.AddComponent<engine::Shadow>()->SetEffectDistance({2, -6});
    return *o.AddComponent<UIButtonAnimation>();
  }
  // Reads the live distances in the order of `b.shadows`: the element's own shadow first, then the
  // label's.
  static std::vector<Vector2> ShadowOffsets(const UIButtonAnimation& b) {
    std::vector<Vector2> out;
    for (const auto& s : b.shadows) out.push_back(s->EffectDistance());
    return out;
  }
  void Down(UIButtonAnimation& b) { b.OnPointerDown(event); }
  void Up(UIButtonAnimation& b) { b.OnPointerUp(event); }

  engine::PointerEventData event;
};

TEST_F(UIButtonAnimationTest, PressedScaleIsTheInitialScaleLessDecreaseScale) {
  EXPECT_EQ(Button({1, 1, 1}).clickedScale, Vector3(0.95f, 0.95f, 0.95f));
  // The decrease is subtracted, not multiplied: 2 - 0.05 = 1.95, where a factor of 0.95 would give
  // 1.9.
  EXPECT_EQ(Button({2, 2, 2}).clickedScale, Vector3(1.95f, 1.95f, 1.95f));
  UIButtonAnimation& b = Button();
  EXPECT_TRUE(b.playButtonSound);
  EXPECT_TRUE(b.decreaseShadow);
  EXPECT_EQ(b.clickedShadowDist, Vector2(0, 0));
  ASSERT_EQ(b.shadows.size(), 2u) << "shadows on the element and under it";
  EXPECT_EQ(b.initShadowDistances, (std::vector<Vector2>{{4, -4}, {2, -6}}));
}

TEST_F(UIButtonAnimationTest, TouchShrinksTowardsThePressedLookVibratesAndReleaseSnapsBack) {
  UIButtonAnimation& b = Button();
  Down(b);
  // No frame has been stepped yet, so the vibration has to come from the pointer-down call itself,
  // and exactly once.
  EXPECT_EQ(Vibrations(), (std::vector<std::string>{"\"ms\":30"}));
  ctx.Step(3);
  const float s = Scale(b.Owner()).x;
  EXPECT_LT(s, 1.0f);
  EXPECT_GT(s, 0.95f);
  EXPECT_LT(ShadowOffsets(b)[0].x, 4.0f) << "the shadow pulls in";
  ctx.Step(20);
  EXPECT_GT(Scale(b.Owner()).x, 0.95f) << "the press stops just short of the pressed scale";
  // A 0.1 s press has six frames; five sixths of the 0.05 decrease gives 1 - 0.0417 = 0.9583,
  // which lies between the two bounds.
  EXPECT_LT(Scale(b.Owner()).x, 0.96f) << "its last step at 1/60 s frames is 5/6 of the way";
  Up(b);
  // Checked without a step in between: release sets the scale and shadows at once and does not
  // animate back.
  ExpectNear(Scale(b.Owner()), {1, 1, 1}, "released");
  EXPECT_EQ(ShadowOffsets(b), (std::vector<Vector2>{{4, -4}, {2, -6}}));
}

TEST_F(UIButtonAnimationTest, ThePressCountsRealTimeSoItPlaysWhileTheGameIsPaused) {
  UIButtonAnimation& b = Button();
  Pause(true);
  Down(b);
  ctx.Step(3);
  EXPECT_LT(Scale(b.Owner()).x, 0.99f) << "a paused game still shows the press";
  ctx.Step(20);
  EXPECT_LT(Scale(b.Owner()).x, 0.96f) << "and finishes it in its 0.1 s of real time";
  Pause(false);
}

TEST_F(UIButtonAnimationTest, ReleaseWithinTheFirstFrameRestoresAtOnce) {
  UIButtonAnimation& b = Button();
  Down(b);
  Up(b);
  ExpectNear(Scale(b.Owner()), {1, 1, 1}, "released");
  EXPECT_EQ(ShadowOffsets(b), (std::vector<Vector2>{{4, -4}, {2, -6}}));
  // These frames would expose a press that was still running after the release, because it would
  // shrink the button again.
  ctx.Step(5);
  ExpectNear(Scale(b.Owner()), {1, 1, 1}, "and stays so");
}

TEST_F(UIButtonAnimationTest, SettingsTurnOffVibrationAndShadowWithoutStoppingThePress) {
  UIButtonAnimation& b = Button();
  b.playButtonSound = false;
  b.decreaseShadow = false;
  Down(b);
  ctx.Step(3);
  EXPECT_TRUE(Vibrations().empty());
  EXPECT_LT(Scale(b.Owner()).x, 1.0f);
  EXPECT_EQ(ShadowOffsets(b), (std::vector<Vector2>{{4, -4}, {2, -6}}));
  Up(b);
  b.playButtonSound = true;
  // The component's own flag is back on here, so this press shows that the player's sound
  // preference alone is enough to silence the vibration.
  PreferencesManager::SetSoundState(false);
  Down(b);
  ctx.Step(3);
  EXPECT_TRUE(Vibrations().empty()) << "the sound switch is off";
  EXPECT_LT(Scale(b.Owner()).x, 1.0f) << "and the press still animates";
}

TEST_F(UIButtonAnimationTest, HiddenWhilePressedComesBackAtRest) {
  UIButtonAnimation& b = Button();
  Down(b);
  ctx.Step(3);
  b.Owner().SetActive(false);  // a screen change hides the button before the finger lifts
  b.Owner().SetActive(true);
  // No pointer-up was sent, so the hide and show pair has to undo the press. The check follows
  // both calls and does not fix which of them restores the look.
  ExpectNear(Scale(b.Owner()), {1, 1, 1}, "normal scale");
  EXPECT_EQ(ShadowOffsets(b), (std::vector<Vector2>{{4, -4}, {2, -6}}));
}

TEST_F(UIButtonAnimationTest, HoldKeepsThePressedLookUntilReleasedEvenWhenHidden) {
  UIButtonAnimation& b = Button();
  engine::Graphic* graphic = b.button->targetGraphic.Get();
  // The hold applies the pressed scale and tint immediately, without a frame passing.
  b.StayClicked();
  ExpectNear(Scale(b.Owner()), b.clickedScale, "held");
  EXPECT_EQ(graphic->Tint(), b.button->pressedColor);
  Down(b);
  Up(b);
  ExpectNear(Scale(b.Owner()), {1, 1, 1}, "a touch's release shows the initial scale");
  // The hold reapplies its scale on the next frame, so a touch during a hold shows the initial
  // scale only until then.
  ctx.Step();
  ExpectNear(Scale(b.Owner()), b.clickedScale, "until the hold sets it back");
  b.Owner().SetActive(false);
  ExpectNear(Scale(b.Owner()), b.clickedScale, "a held look outlives hiding");
  b.Owner().SetActive(true);
  b.ReleaseClicked();
  ExpectNear(Scale(b.Owner()), {1, 1, 1}, "released");
  EXPECT_EQ(graphic->Tint(), b.button->normalColor);
  // If the hold were still reapplying its look, these frames would bring the pressed scale back.
  ctx.Step(3);
  ExpectNear(Scale(b.Owner()), {1, 1, 1}, "and stays released");
  b.Owner().SetActive(false);
  b.Owner().SetActive(true);
  ExpectNear(Scale(b.Owner()), {1, 1, 1}, "after a release, hiding restores as usual");
}

class UINumberAnimationTest : public AnimationTest {
 protected:
  // Each call repoints `text` at the newest counter, so Run() and the checks follow the last one
  // made. The Text is added first so that the animation can find it.
  UINumberAnimation& Counter() {
    engine::GameObject& o = Element("Counter");
    text = o.AddComponent<engine::Text>();
    return *o.AddComponent<UINumberAnimation>();
  }
  /// Every text shown, frame by frame, until the count ends (or `frames` pass).
  std::vector<std::string> Run(int frames) {
    // Starts with the text before the first step and then records only changes, so frames that cut
    // to the same number leave one entry. All `frames` steps are run even when the count ends
    // earlier.
    std::vector<std::string> shown{text->GetText()};
    for (int i = 0; i < frames; ++i) {
      ctx.Step();
      if (shown.back() != text->GetText()) shown.push_back(text->GetText());
    }
    return shown;
  }
  engine::Text* text = nullptr;
};

TEST_F(UINumberAnimationTest, DefaultsAndShow) {
  UINumberAnimation& n = Counter();
  EXPECT_TRUE(n.useRealTime);
  EXPECT_EQ(n.animTime, 0.2f);
  EXPECT_EQ(n.delayTime, 0.0f);
  EXPECT_EQ(n.Number(), 0);
  n.Init(5, "x", "");
  EXPECT_EQ(text->GetText(), "x5");
  n.Init(-1234567, "", " pts");
  EXPECT_EQ(text->GetText(), "-1234567 pts") << "plain digits, a minus sign, no grouping";
  EXPECT_EQ(n.Number(), -1234567);
}

TEST_F(UINumberAnimationTest, CountsMonotonicallyTruncatingAndEndsExactly) {
  struct Case {
    int from, to;
  } const cases[] = {{0, 100}, {10, 0}, {-3, 3}, {INT_MIN, INT_MAX}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
    UINumberAnimation& n = Counter();
    n.Init(c.from, "", "");
    n.StartAnimation(c.to);
    // 20 frames are 0.33 s, well past the default animTime of 0.2 s.
    const std::vector<std::string> shown = Run(20);
    ASSERT_GE(shown.size(), 3u) << "shows values between the ends";
    EXPECT_EQ(shown.back(), std::to_string(c.to));
    EXPECT_EQ(n.Number(), c.to);
    for (size_t i = 1; i < shown.size(); ++i) {
      const long long prev = std::stoll(shown[i - 1]), cur = std::stoll(shown[i]);
      // Strict order is required because Run() has already dropped repeats; any step backwards
      // fails.
      EXPECT_TRUE(c.to > c.from ? cur > prev : cur < prev) << shown[i - 1] << " then " << shown[i];
    }
  }
}

TEST_F(UINumberAnimationTest, StepsAreCutTowardsZero) {
  UINumberAnimation& n = Counter();
  n.animTime = 1.0f;
  n.Init(0, "", "");
  n.StartAnimation(-10);
  // Rounding down would show -2 here, so this half rules out flooring.
  ctx.Step(9);  // 0.15 s: -1.5 shows as -1, not -2
  EXPECT_EQ(text->GetText(), "-1");
  // The first count is still under way; Init ends it and sets the start back to 0.
  n.Init(0, "", "");
  n.StartAnimation(10);
  // Rounding to nearest would show 2 here, so together the two halves leave only truncation.
  ctx.Step(11);  // 0.1833 s: 1.83 shows as 1
  EXPECT_EQ(text->GetText(), "1");
}

TEST_F(UINumberAnimationTest, InitDuringACountStopsIt) {
  UINumberAnimation& n = Counter();
  n.StartAnimation(100);
  ctx.Step(3);
  n.Init(7, "", "!");
  // Half a second is longer than the whole 0.2 s count, so a count that survived Init would have
  // overwritten the text.
  Run(30);
  EXPECT_EQ(text->GetText(), "7!");
  EXPECT_EQ(n.Number(), 7);
}

TEST_F(UINumberAnimationTest, DelayCountsGameTimeAndTheCountFollowsUseRealTime) {
  UINumberAnimation& n = Counter();
  n.delayTime = 1.0f;
  Pause(true);
  n.StartAnimation(50);
  // useRealTime is still true here, yet the delay does not advance: the flag governs the count,
  // not the delay before it.
  Seconds(2.0f);
  EXPECT_EQ(text->GetText(), "") << "the delay stands still while paused";
  Pause(false);
  // Covers the 1.0 s delay and the 0.2 s count, with 0.1 s to spare.
  Seconds(1.3f);
  EXPECT_EQ(text->GetText(), "50");

  n.delayTime = 0.0f;
  n.useRealTime = false;
  Pause(true);
  // Without an Init the count starts from the number reached, here 50.
  n.StartAnimation(0);
  Seconds(1.0f);
  EXPECT_EQ(text->GetText(), "50") << "a game-time count holds while paused";
  Pause(false);
  Seconds(0.3f);
  EXPECT_EQ(text->GetText(), "0");
}

TEST_F(UINumberAnimationTest, DeactivationStopsACountWhereItIs) {
  UINumberAnimation& n = Counter();
  n.StartAnimation(100);
  // 5 frames are 0.083 s of 0.2 s, so the count stands near 41 when the object is switched off.
  ctx.Step(5);
  const std::string reached = text->GetText();
  n.Owner().SetActive(false);
  n.Owner().SetActive(true);
  // Five times the length of the count: reactivation must not resume it.
  Seconds(1.0f);
  EXPECT_EQ(text->GetText(), reached);
  // Guards the check above, which would prove nothing if the count had already finished.
  EXPECT_NE(reached, "100");
}

}  // namespace
}  // namespace framework::test
