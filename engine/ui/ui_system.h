#pragma once
// The UI's place in the frame loop: one per runtime, which owns it (Runtime::AddSystem). It fits overlay canvases to the screen,
// runs the event system in the input phase, lays out grids, and rebuilds the canvases' draw lists
// in the render phase (before the renderer's own render hook, which reads DrawLists()).
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/system_members.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_catalog.h"

namespace engine {

class EventSystem;

/// The pointer as the input layer saw it this frame.
struct PointerFrame {
  Vector2 position;      ///< pixels, origin lower-left
  bool down = false;     ///< the primary button went down this frame
  bool held = false;     ///< the primary button is down
  bool up = false;       ///< the primary button went up this frame
  bool hovering = false; ///< a mouse that stays on screen between presses (a touch does not)
};

class UISystem {
 public:
  /// Registers the input, animation and render hooks on `runtime`.
  explicit UISystem(Runtime& runtime);
  ~UISystem();
  UISystem(const UISystem&) = delete;
  UISystem& operator=(const UISystem&) = delete;

  /// The screen of `runtime` in pixels; without one (a template's canvas) the current run's.
  static Vector2 ScreenSize(const Runtime* runtime);

  /// Read once per frame in the input phase; without a source the pointer stays idle.
  void SetPointerSource(std::function<PointerFrame()> source) { pointerSource_ = std::move(source); }
  /// The main camera's ray through a screen point; false without a main camera.
  static bool CameraRay(Vector2 screen, Vector3& origin, Vector3& direction);

  /// The texts that labels name by key.
  TextCatalog& Texts() { return texts_; }
  const TextCatalog& Texts() const { return texts_; }

  EventSystem& Events() { return *events_; }
  const EventSystem& Events() const { return *events_; }

  /// Root canvases that are enabled, in the order they were enabled.
  std::vector<Canvas*> Canvases() const;
  /// Lays out grids and rebuilds dirty canvases (the render hook calls this).
  UIRebuildStats Rebuild();
  const UIRebuildStats& LastRebuild() const { return last_; }
  /// World canvases first, then overlay canvases by ascending sorting order.
  std::vector<const UIDrawList*> DrawLists() const;

  /// Grids recompute when their settings, rect or children changed.
  void RunLayout();

 private:
  friend class Canvas;
  void RegisterCanvas(Canvas& canvas);
  void UnregisterCanvas(Canvas& canvas);

  Runtime& runtime_;
  uint64_t serial_ = NewSystemSerial();
  std::function<PointerFrame()> pointerSource_;
  std::unique_ptr<EventSystem> events_;
  SystemMembers<Canvas, &Canvas::listedIn_> canvases_{serial_};
  std::vector<Runtime::HookId> hooks_;
  UIRebuildStats last_;
  TextCatalog texts_;
};

}  // namespace engine
