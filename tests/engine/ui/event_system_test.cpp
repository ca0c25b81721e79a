/*
 * Drives simulated pointer input through the event system and checks which objects receive press,
 * click, hover and drag calls. PointerRecorder components write to one shared log, so a test can
 * compare the order of calls across objects, while a DragRecorder keeps its own. The EventRouting
 * fixture clears the shared log and makes an overlay canvas, Target puts image boxes on it, and
 * the tests then press, move and release at chosen points. Some tests call RaycastAll directly to
 * check the hit order without sending input.
 */
#include "engine/ui/event_system.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handlers.h"
#include "ui_test_context.h"

namespace engine::test {
namespace {

/// Records the pointer events it receives as "<object>.<event>".
class PointerRecorder : public Component,
                        public PointerDownHandler,
                        public PointerUpHandler,
                        public PointerClickHandler,
                        public PointerEnterHandler,
                        public PointerExitHandler {
 public:
  // The function-local static is shared by the recorders on different objects and outlives a
  // single test, so it has to be cleared before each use.
  static std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
  }
  void OnPointerDown(PointerEventData&) override { Log().push_back(Name() + ".down"); }
  void OnPointerUp(PointerEventData&) override { Log().push_back(Name() + ".up"); }
  void OnPointerClick(PointerEventData&) override { Log().push_back(Name() + ".click"); }
  void OnPointerEnter(PointerEventData&) override { Log().push_back(Name() + ".enter"); }
  void OnPointerExit(PointerEventData&) override { Log().push_back(Name() + ".exit"); }
};

class DragRecorder : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
 public:
  std::vector<std::string> log;
  void OnBeginDrag(PointerEventData&) override { log.push_back("begin"); }
  // The cast drops the fraction, which keeps the entries easy to compare for whole-pixel moves.
  void OnDrag(PointerEventData& d) override { log.push_back("drag " + std::to_string(int(d.delta.x))); }
  void OnEndDrag(PointerEventData&) override { log.push_back("end"); }
};

class EventRouting : public UITest {
 protected:
  EventRouting() {
    // Entries from an earlier test in the same process would otherwise still be in the static log.
    PointerRecorder::Log().clear();
    canvas = &OverlayCanvas();
  }
  // The Image gives the raycast something to hit. With handler set to false the box can still be
  // hit but records nothing itself.
  GameObject& Target(const std::string& name, Transform* parent, Vector2 corner, Vector2 size, bool handler = true) {
    GameObject& o = Box(name, parent, corner, size);
    o.AddComponent<Image>();
    if (handler) o.AddComponent<PointerRecorder>();
    return o;
  }
  // Leaves out the hover entries, which depend on where the pointer was before, so that press
  // tests compare down, up and click alone.
  std::vector<std::string> Presses() {
    std::vector<std::string> out;
    for (const auto& e : PointerRecorder::Log())
      if (e.find(".enter") == std::string::npos && e.find(".exit") == std::string::npos) out.push_back(e);
    return out;
  }
  Canvas* canvas = nullptr;
};

using Log = std::vector<std::string>;

TEST_F(EventRouting, PressAndReleaseRouteByTheRules) {
  Target("A", &canvas->GetTransform(), {0, 0}, {100, 100});
  Target("B", &canvas->GetTransform(), {200, 0}, {100, 100});
  const struct {
    const char* name;
    Vector2 press, release;
    Log expected;
  } table[] = {
      {"press and release on A clicks A", {50, 50}, {60, 60}, {"A.down", "A.up", "A.click"}},
      {"press on A, release on B: up to A, no click", {50, 50}, {250, 50}, {"A.down", "A.up"}},
      {"press on A, release on nothing: up to A", {50, 50}, {500, 500}, {"A.down", "A.up"}},
      {"press on nothing, release on B: nothing", {500, 500}, {250, 50}, {}},
  };
  for (const auto& c : table) {
    PointerRecorder::Log().clear();
    Press(c.press);
    // The move comes before the release, so the pointer is already at the new place when the
    // button goes up.
    Move(c.release);
    Release(c.release);
    EXPECT_EQ(Presses(), c.expected) << c.name;
  }
}

TEST_F(EventRouting, TopmostTargetTakesThePress) {
  GameObject& under = Target("Under", &canvas->GetTransform(), {0, 0}, {100, 100});
  GameObject& over = Target("Over", &canvas->GetTransform(), {50, 0}, {100, 100});
  GameObject& blind = Target("Glass", &canvas->GetTransform(), {0, 0}, {200, 100}, false);
  // Glass is the last sibling and covers both boxes, so it would take the presses below if it were
  // still a raycast target.
  blind.GetComponent<Image>()->SetRaycastTarget(false);
  // The rows build on each other and must keep their order. The group added in the fourth row is
  // fetched without a null check in the fifth, and the zero scale set there still holds in the
  // last, where the press at x 75 therefore reaches Under and its disabled recorder.
  const struct {
    const char* name;
    std::function<void()> setup;
    Vector2 at;
    Log expected;
  } table[] = {
      {"later sibling is on top", [] {}, {75, 50}, {"Over.down", "Over.up", "Over.click"}},
      {"only the lower one is under the point", [] {}, {25, 50}, {"Under.down", "Under.up", "Under.click"}},
      {"inactive objects are not hit", [&] { over.SetActive(false); }, {75, 50}, {"Under.down", "Under.up", "Under.click"}},
      {"a group that does not block lets the press through",
       [&] {
         over.SetActive(true);
         over.AddComponent<CanvasGroup>()->blocksRaycasts = false;
       },
       {75, 50}, {"Under.down", "Under.up", "Under.click"}},
      // Scaled to nothing (a screen hidden until its delay ends), it covers no point at all.
      {"a target scaled to zero takes no press, not even far away",
       [&] {
         over.GetComponent<CanvasGroup>()->blocksRaycasts = true;
         over.GetTransform().SetLocalScale({0, 0, 0});
       },
       {25, 50}, {"Under.down", "Under.up", "Under.click"}},
      {"a disabled handler gets nothing", [&] { under.GetComponent<PointerRecorder>()->SetEnabled(false); }, {75, 50}, {}},
  };
  for (const auto& c : table) {
    c.setup();
    PointerRecorder::Log().clear();
    Click(c.at);
    EXPECT_EQ(Presses(), c.expected) << c.name;
  }
}

TEST_F(EventRouting, PressGoesToTheFirstHandlerAtOrAboveTheHit) {
  GameObject& parent = Box("Panel", &canvas->GetTransform(), {0, 0}, {300, 300});
  // Panel has a recorder but no Image, so the hit is on Icon, which has no handler, and the press
  // climbs to the parent.
  parent.AddComponent<PointerRecorder>();
  Target("Icon", &parent.GetTransform(), {10, 10}, {50, 50}, false);
  Click({20, 20});
  EXPECT_EQ(Presses(), (Log{"Panel.down", "Panel.up", "Panel.click"}));
}

TEST_F(EventRouting, HigherSortingOrderCanvasIsOnTop) {
  Target("Low", &canvas->GetTransform(), {0, 0}, {100, 100});
  Canvas& top = OverlayCanvas("Top", 5);
  Target("High", &top.GetTransform(), {0, 0}, {100, 100});
  std::vector<RaycastResult> hits;
  ui.Events().RaycastAll({50, 50}, hits);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].gameObject->Name(), "High");
  EXPECT_EQ(hits[1].gameObject->Name(), "Low");
  // Going from 5 to -1 puts Top below the first canvas. The next raycast must see this with no
  // Step in between.
  top.sortingOrder = -1;
  ui.Events().RaycastAll({50, 50}, hits);
  EXPECT_EQ(hits[0].gameObject->Name(), "Low");
}

TEST_F(EventRouting, EnterAndExitFollowThePointer) {
  Target("A", &canvas->GetTransform(), {0, 0}, {100, 100});
  Send({{50, 50}, false, false, false, true});
  Send({{500, 50}, false, false, false, true});
  // Compares the raw log, since Presses would drop the very entries under test.
  EXPECT_EQ(PointerRecorder::Log(), (Log{"A.enter", "A.exit"}));
}

TEST_F(EventRouting, PointerOverUiAndSelection) {
  GameObject& b = Box("Button", &canvas->GetTransform(), {0, 0}, {100, 100});
  b.AddComponent<Image>();
  b.AddComponent<Button>();
  Move({50, 50});
  EXPECT_TRUE(ui.Events().IsPointerOverGameObject());
  Click({50, 50});
  EXPECT_EQ(ui.Events().CurrentSelectedGameObject(), &b);
  Move({700, 700});
  EXPECT_FALSE(ui.Events().IsPointerOverGameObject());
  // This point is outside the button, so the press hits nothing and the selection made above is
  // dropped.
  Click({700, 700});
  EXPECT_EQ(ui.Events().CurrentSelectedGameObject(), nullptr) << "a press elsewhere clears the selection";
}

TEST_F(EventRouting, DragStartsPastTheThresholdAndEndsOnRelease) {
  GameObject& o = Target("Knob", &canvas->GetTransform(), {0, 0}, {100, 100});
  // Sits on the same object as the PointerRecorder, so one gesture fills both logs.
  auto* drag = o.AddComponent<DragRecorder>();
  Press({50, 50});
  Move({55, 50});  // below the 10 pixel threshold
  EXPECT_TRUE(drag->log.empty());
  Move({70, 50});
  Move({300, 50});  // far outside the knob: the drag goes on
  Release({300, 50});
  // The delta counts from the previous move, not from the press: 70 - 55 = 15, then 300 - 70 =
  // 230. The move that passes the threshold yields both begin and a first drag.
  EXPECT_EQ(drag->log, (std::vector<std::string>{"begin", "drag 15", "drag 230", "end"}));
  EXPECT_EQ(Presses(), (Log{"Knob.down", "Knob.up"})) << "released away from the knob: no click";
}

TEST_F(EventRouting, RaycastAllListsEveryTargetTopmostFirst) {
  Target("Back", &canvas->GetTransform(), {0, 0}, {500, 500}, false).SetName("Blind");
  Target("Front", &canvas->GetTransform(), {0, 0}, {100, 100}, false);
  std::vector<RaycastResult> hits;
  PointerEventData pointer;
  pointer.position = {50, 50};
  ui.Events().RaycastAll(pointer, hits);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].gameObject->Name(), "Front");
  EXPECT_EQ(hits[1].gameObject->Name(), "Blind");
  pointer.position = {300, 300};
  // Reuses the vector that held two hits; a size of 1 afterwards shows that old results are
  // replaced, not appended to.
  ui.Events().RaycastAll(pointer, hits);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].gameObject->Name(), "Blind");
}

TEST_F(EventRouting, DestroyedPressTargetIsNotCalledOnRelease) {
  GameObject& a = Target("A", &canvas->GetTransform(), {0, 0}, {100, 100});
  Press({50, 50});
  ctx.Rt().Destroy(&a);
  // Runs a frame between the destroy and the release, so the release is routed after its pressed
  // object is gone. The reference a must not be used from here on.
  ctx.Step();
  Release({50, 50});
  EXPECT_EQ(Presses(), (Log{"A.down"}));
}

}  // namespace
}  // namespace engine::test
