#pragma once
// Headless frames of a runtime for the stage screenshots, behind an interface without render
// types (the renderer's pixel image and the UI's image widget share a name).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Runtime;
}

namespace game::test {

class FrameCapture {
 public:
  /// A headless renderer that draws `runtime` every frame, with a sun; null (and `error`) without GL.
  static std::unique_ptr<FrameCapture> Create(engine::Runtime& runtime, int width, int height, std::string& error);
  virtual ~FrameCapture() = default;
  /// The last rendered frame as RGBA bytes, rows from the bottom (like screen points).
  virtual bool Read(std::vector<uint8_t>& rgba) = 0;
  virtual bool SavePng(const std::vector<uint8_t>& rgba, const std::string& path, std::string& error) = 0;
};

}  // namespace game::test
