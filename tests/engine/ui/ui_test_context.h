#pragma once
// A headless run (engine/setup/run.h) with its 1080x1920 screen, its UI system and a scripted pointer.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_system.h"
#include "tests/support/run_test_context.h"

namespace engine::test {

class UITest : public ::testing::Test {
 protected:
  GameObject& Rect(const std::string& name, Transform* parent, RectTransformData data = {}) {
    GameObject& o = ctx.Spawn(name, parent);
    o.GetTransform().SetRectData(data);
    return o;
  }
  /// An overlay canvas; with a reference resolution it scales with the screen.
  Canvas& OverlayCanvas(const std::string& name = "Canvas", int order = 0, Vector2 reference = {}, float match = 0) {
    GameObject& o = ctx.Spawn(name);
    if (reference.x > 0) {
      auto* s = o.AddComponent<CanvasScaler>();
      s->uiScaleMode = ScaleMode::ScaleWithScreenSize;
      s->referenceResolution = reference;
      s->matchWidthOrHeight = match;
    }
    Canvas* c = o.AddComponent<Canvas>();
    c->sortingOrder = order;
    return *c;
  }
  /// A rect of `size` whose lower-left corner sits at `corner` on its parent (anchors lower-left).
  GameObject& Box(const std::string& name, Transform* parent, Vector2 corner, Vector2 size) {
    return Rect(name, parent, {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}, .anchoredPosition = corner, .sizeDelta = size});
  }

  void Press(Vector2 p) { Send({p, true, true, false, false}); }
  void Move(Vector2 p) { Send({p, false, true, false, false}); }
  void Release(Vector2 p) { Send({p, false, false, true, false}); }
  void Click(Vector2 p) {
    Press(p);
    Release(p);
  }
  void Send(PointerFrame f) {
    next_ = f;
    ctx.Step();
  }

  RunTestContext ctx{{.pointer = [this] {
    const PointerFrame f = next_;
    next_.down = next_.up = false;
    return f;
  }}};
  UISystem& ui = *ctx.Rt().System<UISystem>();

 private:
  PointerFrame next_;
};

}  // namespace engine::test
