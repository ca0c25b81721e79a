#pragma once
// The device back key (the phone's back button; Escape on the desktop): whether it went down in
// this frame, read from the input the run was made with.
#include <functional>
#include <utility>

namespace engine {

class BackKey {
 public:
  /// True in the frame the key went down.
  using Source = std::function<bool()>;

  /// None reads as never pressed.
  void SetSource(Source wentDownThisFrame) { source_ = std::move(wentDownThisFrame); }
  bool DownThisFrame() const { return source_ && source_(); }

 private:
  Source source_;
};

}  // namespace engine
