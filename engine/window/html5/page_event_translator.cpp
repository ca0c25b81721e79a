/*
 * Folds mouse and touch into a single pointer and maps the page's other events onto window events,
 * through one switch. Two members carry state between calls: the owning finger and the mouse
 * press. While either is set the other cannot press, so a PointerUp is given out only after its
 * own PointerDown. Events must therefore come in the order the page queued them.
 */
#include "engine/window/html5/page_event_translator.h"

namespace engine::detail {

void PageEventTranslator::Translate(const PageEvent& e, std::vector<WindowEvent>& out) {
  const Vector2 at{e.x, e.y};
  switch (e.kind) {
    case PageEventKind::MouseDown:
      // A finger owns the pointer while down; only the main button presses.
      if (e.id != 0 || primaryFinger_ || mouseDown_) return;
      mouseDown_ = true;
      out.push_back({WindowEventType::PointerDown, at});
      return;
    case PageEventKind::MouseMove:
      // Moves pass with no button held too, so hovering is reported; the recorder drops such moves
      // itself.
      if (!primaryFinger_) out.push_back({WindowEventType::PointerMove, at});
      return;
    case PageEventKind::MouseUp:
      // The page listens for releases on the whole window, so one can arrive whose press was
      // outside the canvas or was ignored above.
      if (e.id != 0 || !mouseDown_) return;
      mouseDown_ = false;
      out.push_back({WindowEventType::PointerUp, at});
      return;
    case PageEventKind::TouchStart:
      if (primaryFinger_ || mouseDown_) return;
      primaryFinger_ = e.id;
      fingerAt_ = at;
      out.push_back({WindowEventType::PointerDown, at});
      return;
    case PageEventKind::TouchMove:
      // An empty optional equals no id, not even 0, so moves without an owning finger are dropped
      // here as well.
      if (primaryFinger_ != e.id) return;
      fingerAt_ = at;
      out.push_back({WindowEventType::PointerMove, at});
      return;
    case PageEventKind::TouchEnd:
    case PageEventKind::TouchCancel:
      if (primaryFinger_ != e.id) return;
      primaryFinger_.reset();
      // A cancelled touch (the system took it) lets go where the finger last was.
      out.push_back({WindowEventType::PointerUp, e.kind == PageEventKind::TouchEnd ? at : fingerAt_});
      return;
    case PageEventKind::KeyDown:
    case PageEventKind::KeyUp:
      if (e.id == kPageKeyEscape)
        out.push_back({e.kind == PageEventKind::KeyDown ? WindowEventType::BackDown : WindowEventType::BackUp});
      return;
    case PageEventKind::BackButton:
      // The page reports the back button as one event with no release. Without the BackUp,
      // InputState would keep the key held and ignore the next press.
      out.push_back({WindowEventType::BackDown});
      out.push_back({WindowEventType::BackUp});
      return;
    case PageEventKind::Hidden:
      out.push_back({WindowEventType::Paused});
      return;
    case PageEventKind::Visible:
      out.push_back({WindowEventType::Resumed});
      return;
    case PageEventKind::Blur:
      out.push_back({WindowEventType::FocusLost});
      return;
    case PageEventKind::Focus:
      out.push_back({WindowEventType::FocusGained});
      return;
    case PageEventKind::Resize:
      // For this kind `at` is the canvas's new width and height, not a point.
      out.push_back({WindowEventType::Resized, at});
      return;
  }
}

}  // namespace engine::detail
