#pragma once
// Where the shipped game's screens put their elements, as a player sees them: a text by its glyphs,
// an image by its rect, in screen pixels; the checks that they stay on the screen and apart, clear
// of the stage, and the stage's props as the camera frames them. Geometry, no pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/core/camera.h"
#include "engine/core/screen.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "tests/game/stage/shipped_scene_fixture.h"

namespace game::test {

/// Screen pixels, origin lower-left.
struct Box {
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  std::string name;

  void Add(engine::Vector3 p) {
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  bool Empty() const { return x0 > x1; }
  bool Overlaps(const Box& o, float slack) const {
    return x0 + slack < o.x1 && o.x0 + slack < x1 && y0 + slack < o.y1 && o.y0 + slack < y1;
  }
  bool Holds(const Box& o, float slack) const {
    return o.x0 >= x0 - slack && o.y0 >= y0 - slack && o.x1 <= x1 + slack && o.y1 <= y1 + slack;
  }
};

inline std::string Describe(const Box& b) { return fmt::format("{} [{:.0f},{:.0f}]-[{:.0f},{:.0f}]", b.name, b.x0, b.y0, b.x1, b.y1); }

inline std::string PathOf(const engine::Transform& t) {
  return t.Parent() ? PathOf(*t.Parent()) + "/" + t.Owner().Name() : t.Owner().Name();
}

/// What a camera looking at a world-space canvas, or the overlay's own pixels, make of a point.
inline engine::Vector3 ToScreen(const engine::Transform& t, engine::Vector3 local) {
  const engine::Vector3 world = t.LocalToWorldMatrix().MultiplyPoint3x4(local);
  const engine::Canvas* canvas = t.Owner().GetComponentInParent<engine::Canvas>();
  if (canvas && canvas->RootCanvas().renderMode == engine::RenderMode::ScreenSpaceOverlay) return world;
  const engine::Camera* camera = engine::Camera::Main();
  return camera ? camera->WorldToScreenPoint(world) : world;
}

inline Box RectBox(const engine::Transform& t) {
  const engine::Rect r = t.ComputedRect();
  Box box{.name = PathOf(t)};
  for (engine::Vector3 corner : {engine::Vector3{r.x, r.y, 0}, engine::Vector3{r.x + r.width, r.y + r.height, 0},
                                 engine::Vector3{r.x, r.y + r.height, 0}, engine::Vector3{r.x + r.width, r.y, 0}})
    box.Add(ToScreen(t, corner));
  return box;
}

/// A text by its glyphs (the rect of a text is only where it may go), anything else by its rect.
inline Box GraphicBox(engine::Graphic& g) {
  if (dynamic_cast<engine::Text*>(&g) == nullptr) return RectBox(g.GetTransform());
  Box box{.name = PathOf(g.GetTransform())};
  for (const engine::UIVertex& v : g.Mesh().Vertices()) box.Add(ToScreen(g.GetTransform(), v.position));
  return box;
}

inline float GroupAlpha(const engine::GameObject& o) {
  float alpha = 1.0f;
  for (const engine::Transform* t = &o.GetTransform(); t; t = t->Parent()) {
    const engine::CanvasGroup* group = t->Owner().GetComponent<engine::CanvasGroup>();
    if (!group || !group->Enabled()) continue;
    alpha *= group->Alpha();
    if (group->ignoreParentGroups) break;
  }
  return alpha;
}

class ScreenGeometryTest : public ShippedSceneTest {
 protected:
  /// The run's screen: `width` x `height` pixels at `dpi`.
  ScreenGeometryTest(int width, int height, float dpi) : width_(width), height_(height) {
    engine::Screen::Set(width, height, dpi);
  }

  float Width() const { return float(width_); }
  float Height() const { return float(height_); }

  engine::Transform& Object(std::string_view path) {
    engine::GameObject* o = ctx.Rt().Find(path);
    EXPECT_NE(o, nullptr) << path;
    return o->GetTransform();
  }

  /// Every element drawn under `root`: shown, not see-through, not a full-screen dim; `except`
  /// leaves out a subtree (the play screen's markers are obstacles, not its own elements).
  std::vector<Box> Elements(const engine::Transform& root, const std::vector<const engine::Transform*>& except = {}) {
    std::vector<engine::Graphic*> graphics;
    root.Owner().GetComponentsInChildren(graphics);
    std::vector<Box> out;
    for (engine::Graphic* g : graphics) {
      if (!g->Enabled() || g->GetColor().a * GroupAlpha(g->Owner()) < 0.05f) continue;
      if (auto* text = dynamic_cast<engine::Text*>(g); text && text->GetText().empty()) continue;
      const bool excluded = std::any_of(except.begin(), except.end(), [&](const engine::Transform* e) {
        for (const engine::Transform* t = &g->GetTransform(); t; t = t->Parent())
          if (t == e) return true;
        return false;
      });
      if (excluded) continue;
      Box box = GraphicBox(*g);
      if (box.Empty() || (box.x1 - box.x0 >= Width() - 1 && box.y1 - box.y0 >= Height() - 1)) continue;
      out.push_back(std::move(box));
    }
    return out;
  }

  /// The current stage's props as the main camera sees them (boxes around their bounds); props
  /// parked under the floor, out of play, are left out.
  std::vector<Box> StageProps() {
    std::vector<Box> out;
    engine::GameObject* stage = scene->currentStage.Get();
    const engine::Camera* camera = engine::Camera::Main();
    if (!stage || !camera) return out;
    std::vector<engine::MeshRenderer*> renderers;
    stage->GetComponentsInChildren(renderers);
    for (engine::MeshRenderer* r : renderers) {
      const engine::MeshFilter* filter = r->GetComponent<engine::MeshFilter>();
      if (!r->Enabled() || !filter) continue;
      const engine::Aabb local = filter->mesh ? filter->mesh->Bounds() : engine::MakePrimitive(filter->Primitive()).Bounds();
      const engine::Aabb world = engine::TransformBounds(local, r->GetTransform().LocalToWorldMatrix());
      if (world.max.y < -1.0f) continue;
      Box box{.name = PathOf(r->GetTransform())};
      for (int i = 0; i < 8; ++i)
        box.Add(camera->WorldToScreenPoint({i & 1 ? world.max.x : world.min.x, i & 2 ? world.max.y : world.min.y,
                                            i & 4 ? world.max.z : world.min.z}));
      out.push_back(std::move(box));
    }
    return out;
  }

  /// On the screen, and clear of each other unless one lies wholly on the other.
  void ExpectLaidOut(const std::vector<Box>& elements, std::string_view where) {
    EXPECT_FALSE(elements.empty()) << where << ": nothing shown";
    const Box screen{0, 0, Width(), Height(), "screen"};
    for (size_t i = 0; i < elements.size(); ++i) {
      EXPECT_TRUE(screen.Holds(elements[i], 1.0f)) << where << ": off the screen: " << Describe(elements[i]);
      for (size_t j = i + 1; j < elements.size(); ++j) {
        const Box &a = elements[i], &b = elements[j];
        EXPECT_TRUE(!a.Overlaps(b, 1.0f) || a.Holds(b, 2.0f) || b.Holds(a, 2.0f))
            << where << ": " << Describe(a) << " overlaps " << Describe(b);
      }
    }
  }

  void ExpectClear(const std::vector<Box>& elements, const std::vector<Box>& obstacles, std::string_view where) {
    for (const Box& e : elements)
      for (const Box& o : obstacles) EXPECT_FALSE(e.Overlaps(o, 1.0f)) << where << ": " << Describe(e) << " covers " << Describe(o);
  }

  void ExpectScreenLaidOut(std::string_view path) { ExpectLaidOut(Elements(Object(path)), path); }

  /// On the play screen: a prank without a pose, until the fail card shows.
  void LoseThePrank() {
    TapTarget("button:prank");
    for (int i = 0; i < FramesFor(6.0f) && !failScreen->Owner().ActiveSelf(); ++i) ctx.Step();
    ASSERT_TRUE(failScreen->Owner().ActiveSelf());
  }

  /// From the fail card: the stage again, posed in full, pranked, until the complete card shows.
  void WinFromTheFailCard() {
    TapTarget("button:next");
    ctx.Step(3);
    TapTarget("button:start");
    ctx.Step(FramesFor(MainScene::kStartDelay) + 1);
    playScreen->collisionCount = playScreen->targetCount;  // as the contact sensors report a full pose
    TapTarget("button:prank");
    for (int i = 0; i < FramesFor(6.0f) && !completeScreen->Owner().ActiveSelf(); ++i) ctx.Step();
    ASSERT_TRUE(completeScreen->Owner().ActiveSelf());
  }
 private:
  int width_;
  int height_;
};

}  // namespace game::test
