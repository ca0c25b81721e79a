#pragma once
// An OpenGL ES 3 context without any display or window (EGL on Mesa's surfaceless platform, or a
// pbuffer where that is missing), for headless screenshots and tests. It is current from creation.
#include <memory>
#include <string>

#include "engine/core/result.h"

namespace engine {

enum class GlFlavor {
  Es3,            ///< OpenGL ES 3.0, what phones and the game use
  DesktopCore33,  ///< desktop OpenGL 3.3 core, the fallback of desktops without ES
};

class HeadlessGlContext {
 public:
  /// The context, current; or why no EGL display (no page, in the browser) gives such a context.
  static Result<std::unique_ptr<HeadlessGlContext>> Create(GlFlavor flavor = GlFlavor::Es3);
  ~HeadlessGlContext();
  HeadlessGlContext(const HeadlessGlContext&) = delete;
  HeadlessGlContext& operator=(const HeadlessGlContext&) = delete;

  /// Which EGL platform carries the context, e.g. "EGL surfaceless".
  const std::string& Platform() const;

 private:
  struct Impl;
  explicit HeadlessGlContext(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
