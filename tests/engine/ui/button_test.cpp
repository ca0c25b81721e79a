/*
 * Drives one button through simulated pointer input and direct calls, and checks its click event
 * and the tint it puts on its image. The fixture builds the canvas, image and button and counts
 * clicks through a listener; the tests then change the button's fields and step frames to let the
 * tint follow.
 */
#include "engine/ui/button.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "ui_test_context.h"

namespace engine::test {
namespace {

class ButtonTest : public UITest {
 protected:
  ButtonTest() {
    Canvas& canvas = OverlayCanvas();
    GameObject& o = Box("Play", &canvas.GetTransform(), {0, 0}, {100, 100});
    image = o.AddComponent<Image>();
    button = o.AddComponent<Button>();
    // No fade, so the colour tests can compare exact colours; the fade test sets its own duration.
    button->fadeDuration = 0.0f;
    button->onClick.AddListener([this] { ++clicks; });
    ctx.Step();
  }
  Image* image = nullptr;
  Button* button = nullptr;
  int clicks = 0;
};

TEST_F(ButtonTest, ClickRaisesTheEventOnlyWhenInteractable) {
  const struct {
    const char* name;
    std::function<void()> setup;
    int clicks;
  } table[] = {
      {"interactable", [] {}, 1},
      {"not interactable", [&] { button->interactable = false; }, 0},
      {"group above not interactable",
       [&] {
         // Rows share one button, and the row before switched it off. It is switched on again so
         // that only the group on the parent can block the click.
         button->interactable = true;
         button->GetTransform().Parent()->Owner().AddComponent<CanvasGroup>()->interactable = false;
       },
       0},
  };
  for (const auto& c : table) {
    c.setup();
    clicks = 0;
    Click({50, 50});
    EXPECT_EQ(clicks, c.clicks) << c.name;
  }
}

TEST_F(ButtonTest, TargetGraphicShowsTheStateColour) {
  button->pressedColor = Color::Red();
  button->highlightedColor = Color::Green();
  button->disabledColor = Color::Blue();
  EXPECT_EQ(button->targetGraphic.Get(), image) << "defaults to the graphic on the object";
  Move({50, 50});
  EXPECT_EQ(image->Tint(), Color::Green());
  Press({50, 50});
  ctx.Step();  // Update runs before the next input, so the tint follows one frame later
  EXPECT_EQ(image->Tint(), Color::Red());
  Move({500, 500});
  ctx.Step();
  EXPECT_NE(image->Tint(), Color::Red()) << "pressed only while the pointer is over it";
  Release({500, 500});
  button->interactable = false;
  ctx.Step();
  EXPECT_EQ(image->Tint(), Color::Blue());
}

TEST_F(ButtonTest, ColourFadesOverItsDurationInRealTime) {
  button->fadeDuration = 0.1f;
  button->interactable = false;
  ctx.Rt().Time().timeScale = 0.0f;  // a paused game still fades
  ctx.Step(3);                        // 0.05 s of 0.1
  const Color mid = image->Tint();
  EXPECT_LT(mid.a, 1.0f);
  EXPECT_GT(mid.a, button->disabledColor.a);
  // Seven frames in all make about 0.117 s, past the 0.1 s fade, so the tint must now equal the
  // target exactly.
  ctx.Step(4);
  EXPECT_EQ(image->Tint(), button->disabledColor);
}

TEST_F(ButtonTest, PressFromCodeClicksLikeARelease) {
  button->Press();
  EXPECT_EQ(clicks, 1);
  // On an inactive object Press does nothing, so the count stays at 1.
  button->Owner().SetActive(false);
  button->Press();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine::test
