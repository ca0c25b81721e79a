#pragma once
// The browser build's window backend: the page's canvas with WebGL 2 and the page's input, behind
// the same interface as the desktop's SDL module. Window::Create makes it in the browser build.
#include <memory>

#include "engine/core/result.h"
#include "engine/window/detail/window_backend.h"

namespace engine::detail {

/// The backend on the page's #canvas, or why there is none (no canvas, no WebGL 2).
Result<std::unique_ptr<WindowBackend>> CreateHtml5WindowBackend(const WindowDef& def);

}  // namespace engine::detail
