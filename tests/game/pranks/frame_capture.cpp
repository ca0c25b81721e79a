/*
 * Draws a runtime without a window and hands its frames out as RGBA bytes or PNG files. Create
 * sets up the headless renderer, adds a light to the scene and moves the setup into a
 * GlFrameCapture, which reads back and saves frames of one fixed size.
 */
#include "tests/game/pranks/frame_capture.h"

#include "engine/core/runtime.h"
#include "engine/image/image_codec.h"
#include "engine/render/light.h"
#include "engine/render/renderer_setup.h"
#include "engine/render/scene_renderer.h"

namespace game::test {

namespace {

class GlFrameCapture final : public FrameCapture {
 public:
  GlFrameCapture(engine::Runtime& runtime, engine::RendererSetup setup, int width, int height)
      : setup_(std::move(setup)), renderer_(runtime, *setup_.server), width_(width), height_(height) {}

  bool Read(std::vector<uint8_t>& rgba) override {
    engine::PixelImage frame;
    // A frame of another size counts as a failure, and rgba is then left as it was.
    if (!setup_.server->ReadPixels(frame) || frame.width != width_ || frame.height != height_) return false;
    rgba = frame.rgba;
    return true;
  }
  bool SavePng(const std::vector<uint8_t>& rgba, const std::string& path, std::string& error) override {
    engine::PixelImage image;
    // The bytes carry no size of their own, so rgba must hold a frame of the size given to Create.
    image.width = width_;
    image.height = height_;
    image.rgba = rgba;
    const engine::Result<void> written = engine::WritePng(image, path);
    error = written.GetError();
    return !written.HasError();
  }

 private:
  // Must stay declared before renderer_, which is built from its server: members are created in
  // this order and destroyed in reverse.
  engine::RendererSetup setup_;
  engine::SceneRenderer renderer_;
  int width_, height_;
};

}  // namespace

std::unique_ptr<FrameCapture> FrameCapture::Create(engine::Runtime& runtime, int width, int height,
                                                   std::string& error) {
  engine::Result<engine::RendererSetup> made = engine::CreateHeadlessRenderer({.width = width, .height = height}, true);
  if (made.HasError()) {
    error = made.GetError();
    return nullptr;
  }
  engine::RendererSetup setup = std::move(made).Get();
  // Added only once the renderer exists, so a failed Create leaves the scene unchanged.
  engine::GameObject& sun = runtime.CreateObject("Sun");
  sun.GetTransform().SetRotation(engine::Quaternion::Euler(50, -30, 0));
  sun.AddComponent<engine::Light>();
  return std::make_unique<GlFrameCapture>(runtime, std::move(setup), width, height);
}

}  // namespace game::test
