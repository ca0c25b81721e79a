/*
 * Drives the rate dialog through its buttons and checks where each path ends. A star press lights
 * the stars up to it and enables Submit; a submitted rating of four or five opens the store page,
 * while three or less leads to a question that can open a feedback mail. Opened addresses are read
 * from the platform trace, so nothing leaves the test. The dialog is opened through CommonUI,
 * which needs the common layer the fixture builds. A last test covers the escaping of the mail
 * text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/publishing/rate_app_box.h"
#include "framework/publishing/rate_app_screen.h"
#include "framework/publishing/rate_star.h"
#include "framework/ui/common_ui.h"
#include "tests/framework/support/framework_fixture.h"

namespace framework {
namespace {

// A colour of its own, so that a star wearing it must have been lit.
constexpr engine::Color kLit{1.0f, 0.8f, 0.0f, 1.0f};

class RateAppTest : public test::FrameworkTest {
 protected:
  // Builds the publishing settings with the store address, then the dialog by hand. The overlay is
  // left inactive, because opening it is the job of ShowRateAppScreen.
  RateAppTest() {
    engine::GameObject& publishing = ctx.Spawn("Publishing");
    publishing.SetActive(false);
    publishing.AddComponent<PublishManager>()->androidProductPage = "https://store.example/prank-pose";
    publishing.SetActive(true);

    layer = SpawnCommonLayer();
    engine::Transform& t = layer.root->GetTransform();
    engine::GameObject& overlay = Rect("RateAppScreen", &t);
    overlay.SetActive(false);
    screen = overlay.AddComponent<RateAppScreen>();
    engine::GameObject& boxObject = Rect("RateAppBox", &overlay.GetTransform());
    box = boxObject.AddComponent<RateAppBox>();
    // Star and button of one position go into the two lists together, so an index means the same
    // star in both.
    for (int i = 0; i < 5; ++i) {
      engine::Button& b = AddButton("Star" + std::to_string(i), boxObject.GetTransform());
      auto* star = b.Owner().AddComponent<RateStar>();
      star->rateColor = kLit;
      star->border = &Rect("Border", &b.GetTransform());
      box->rateStars.emplace_back(star);
      box->rateStarButtons.emplace_back(&b);
    }
    box->submitButton = &AddButton("Submit", boxObject.GetTransform());
    box->submitText = Rect("SubmitText", &boxObject.GetTransform()).AddComponent<engine::Text>();
    box->notNowButton = &AddButton("NotNow", boxObject.GetTransform());
    engine::GameObject& question = Rect("SendEmailBox", &overlay.GetTransform());
    screen->rateAppBox = box;
    screen->sendEmailBox = &question;
    screen->yesButton = &AddButton("Yes", question.GetTransform());
    screen->noButton = &AddButton("No", question.GetTransform());
    screen->mailAddress = "help@prankpose.example";
    layer.ui->rateAppScreen = screen;
    // Fixed device facts, because the feedback mail quotes them and its text is compared letter by
    // letter.
    platform->device.model = "Pixel Test 7";
    platform->device.operatingSystem = "Android OS 14 / API-34";
  }

  // Asks for the whole hierarchy: the box sits under the overlay, so closing the screen hides the
  // box even if the box itself stays active.
  bool Shown(const engine::Component* c) const { return c->Owner().ActiveInHierarchy(); }
  bool QuestionShown() const { return screen->sendEmailBox.Get()->ActiveInHierarchy(); }
  // Stars are counted from 1 to 5 as a player would, so Star(2) presses the button at index 1. The
  // number is not checked.
  void Star(int n) { box->rateStarButtons[static_cast<size_t>(n - 1)].Get()->Press(); }
  int LitStars() const {
    int lit = 0;
    for (const auto& s : box->rateStars) lit += s.Get()->rate ? 1 : 0;
    return lit;
  }
  engine::Button& Submit() { return *box->submitButton.Get(); }

  CommonLayer layer;
  RateAppScreen* screen = nullptr;
  RateAppBox* box = nullptr;
};

TEST_F(RateAppTest, OpensWithNoStarLitAndSubmitDisabled) {
  int notNow = 0;
  CommonUI::ShowRateAppScreen([&] { ++notNow; });
  ctx.Step();
  EXPECT_TRUE(Shown(screen) && Shown(box));
  EXPECT_FALSE(QuestionShown());
  EXPECT_EQ(LitStars(), 0);
  EXPECT_FALSE(Submit().interactable);
  EXPECT_FLOAT_EQ(box->submitText.Get()->GetColor().a, RateAppBox::kDisabledSubmitAlpha);
  Submit().Press();
  EXPECT_TRUE(Shown(box)) << "a disabled Submit does nothing";
  EXPECT_FALSE(PreferencesManager::RateApp());

  // Going down from five to two shows that a press also puts out the stars above it. Index 1 is
  // then the last lit star, with the colour and no border, and index 2 the first unlit one, with
  // its border back.
  Star(5);
  Star(2);
  EXPECT_EQ(LitStars(), 2) << "lighting 5 then star 2 leaves two lit";
  EXPECT_EQ(box->rateStars[1].Get()->GetComponent<engine::Image>()->GetColor(), kLit);
  EXPECT_FALSE(box->rateStars[1].Get()->border.Get()->ActiveSelf());
  EXPECT_TRUE(box->rateStars[2].Get()->border.Get()->ActiveSelf());
  EXPECT_TRUE(Submit().interactable);
  EXPECT_FLOAT_EQ(box->submitText.Get()->GetColor().a, 1.0f);
  EXPECT_EQ(notNow, 0);
}

TEST_F(RateAppTest, ARatingOfThreeOrLessOffersTheFeedbackMailWithEscapedSubjectAndBody) {
  CommonUI::ShowRateAppScreen(nullptr);
  ctx.Step();
  // Three is the highest rating that still leads to the question, so this tests the edge; the next
  // test starts at four.
  Star(3);
  Submit().Press();
  EXPECT_TRUE(PreferencesManager::RateApp()) << "every submitted rating is stored";
  EXPECT_TRUE(Shown(screen));
  EXPECT_FALSE(Shown(box));
  EXPECT_TRUE(QuestionShown());
  EXPECT_TRUE(TraceOf("open_url").empty());

  screen->yesButton.Get()->Press();
  EXPECT_FALSE(Shown(screen));
  ASSERT_EQ(TraceOf("open_url").size(), 1u);
  const std::string url = TraceOf("open_url")[0];
  // Subject and body are escaped separately, while the "?", "=" and "&" between them stay plain so
  // that the mail app can split the address. In the body %0A is a line break and %3A a colon.
  const std::string expected =
      "mailto:help@prankpose.example?subject=Prank%20Pose%20Issue&body=Device%20Model%20%3A%20Pixel%20Test%207%0A%0A"
      "Device%20OS%20%3A%20Android%20OS%2014%20%2F%20API-34%0A%0A______%0A%0ATell%20us%20what%20you%20didn%27t%20"
      "like%20%3A%20%0A%0A";
  EXPECT_NE(url.find(expected), std::string::npos) << url;
}

TEST_F(RateAppTest, ARatingOfFourOrMoreOpensTheStorePageAndCloses) {
  for (int stars : {4, 5}) {
    SCOPED_TRACE(stars);
    // The trace and the dialog serve both ratings, so the trace is emptied for the count of one to
    // hold each time.
    trace.clear();
    CommonUI::ShowRateAppScreen(nullptr);
    ctx.Step();
    Star(stars);
    Submit().Press();
    EXPECT_FALSE(Shown(screen));
    EXPECT_FALSE(QuestionShown());
    ASSERT_EQ(TraceOf("open_url").size(), 1u);
    EXPECT_NE(TraceOf("open_url")[0].find("https://store.example/prank-pose"), std::string::npos);
  }
}

TEST_F(RateAppTest, NotNowRunsItsActionButBackAndNoOnlyClose) {
  int notNow = 0;
  CommonUI::ShowRateAppScreen([&] { ++notNow; });
  ctx.Step();
  box->notNowButton.Get()->Press();
  EXPECT_EQ(notNow, 1);
  EXPECT_FALSE(Shown(screen));

  // The action is passed again on purpose: a count that stays at 1 proves that back leaves it
  // unrun, not that there was none to run.
  CommonUI::ShowRateAppScreen([&] { ++notNow; });
  EXPECT_TRUE(layer.ui->OnClickBackButton()) << "the common layer routes back to the rate dialog";
  EXPECT_FALSE(Shown(screen));
  EXPECT_EQ(notNow, 1) << "back on the rating panel does not run the not-now action";

  // No action is given here, which is allowed. The rating of one star leads to the question, from
  // which back has to close the whole screen.
  CommonUI::ShowRateAppScreen(nullptr);
  Star(1);
  Submit().Press();
  ASSERT_TRUE(QuestionShown());
  EXPECT_TRUE(layer.ui->OnClickBackButton());
  EXPECT_FALSE(Shown(screen));
  CommonUI::ShowRateAppScreen(nullptr);
  // The dialog was closed on the question, so this shows that opening it resets both the panel and
  // the stars.
  EXPECT_FALSE(QuestionShown()) << "every opening starts at the rating";
  EXPECT_EQ(LitStars(), 0);
  EXPECT_TRUE(TraceOf("open_url").empty());
}

TEST(RateAppEscape, EscapesLikeAFormFieldWithSpacesAsPercentTwenty) {
  struct Case {
    const char* text;
    const char* escaped;
  };
  // A space becomes %20 and not "+", since mail apps show a plus as it is; a real plus must then
  // be %2B. Letters, digits and "-_.*" pass unchanged. Other text is escaped byte by byte, so the
  // two UTF-8 bytes of "é" give %C3%A9.
  const Case cases[] = {
      {"a b", "a%20b"},
      {"1+1=2", "1%2B1%3D2"},
      {"line\nnext\r", "line%0Anext%0D"},
      {"keep-_.*", "keep-_.*"},
      {"Q&A #1?", "Q%26A%20%231%3F"},
      {"caf\xc3\xa9", "caf%C3%A9"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(RateAppScreen::EscapeURL(c.text), c.escaped) << c.text;
}

}  // namespace
}  // namespace framework
