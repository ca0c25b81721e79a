/*
 * Draws frames through a render server, either for a window or on an offscreen GL context. Both
 * factories set up the context first and then the server on it, and return null when a step fails.
 * Render comes first in each frame; Present then shows the result in the window, and
 * SaveScreenshot writes it to a PNG file.
 */
#include "app/frame_output.h"

#include "engine/core/camera.h"
#include "engine/render/gles3/gles3_backend.h"
#include "engine/render/headless_gl_context.h"
#include "engine/render/image.h"
#include "engine/render/render_server.h"
#include "engine/render/render_view.h"
#include "engine/ui/ui_system.h"
#include "engine/window/window.h"

namespace app {

namespace {
std::unique_ptr<engine::RenderServer> MakeServer(int width, int height, std::string& error) {
  auto backend = engine::CreateGles3Backend({}, &error);
  if (!backend) return nullptr;
  auto server = std::make_unique<engine::RenderServer>(std::move(backend));
  server->SetScreenSize(width, height);
  return server;
}
}  // namespace

std::unique_ptr<FrameOutput> FrameOutput::Offscreen(int width, int height, std::string& error) {
  std::unique_ptr<FrameOutput> out(new FrameOutput());
  out->headless_ = engine::HeadlessGlContext::Create(&error);
  if (!out->headless_) return nullptr;
  out->server_ = MakeServer(width, height, error);
  return out->server_ ? std::move(out) : nullptr;
}

std::unique_ptr<FrameOutput> FrameOutput::ForWindow(engine::Window& window, int width, int height, std::string& error) {
  std::unique_ptr<FrameOutput> out(new FrameOutput());
  // The window is kept by address, not owned, so it must outlive this object.
  out->window_ = &window;
  if (!window.MakeCurrent()) {
    error = "the window's GL context cannot be made current";
    return nullptr;
  }
  out->server_ = MakeServer(width, height, error);
  return out->server_ ? std::move(out) : nullptr;
}

FrameOutput::~FrameOutput() {
  server_.reset();  // GL objects go while their context is still alive
}

void FrameOutput::Render() {
  engine::RenderView view;
  // Without a main camera the view keeps its defaults and the frame is still begun and ended, so
  // the UI is drawn all the same.
  if (engine::Camera* cam = engine::Camera::Main()) {
    const engine::Transform& t = cam->GetTransform();
    view.position = t.Position();
    view.rotation = t.Rotation();
    // The world-to-camera matrix stands on the right because it is applied to a point first.
    view.viewProjection = cam->ProjectionMatrix() * cam->WorldToCameraMatrix();
    view.clearColor = cam->backgroundColor;
  }
  server_->BeginFrame(view);
  if (engine::UISystem* ui = engine::UISystem::Current())
    for (const engine::UIDrawList* list : ui->DrawLists()) server_->DrawCanvas(*list);
  server_->EndFrame();
}

void FrameOutput::Present() {
  if (!window_) return;
  // The drawable size is asked for at each call, as a window can be resized while the server's
  // screen size stays as MakeServer set it.
  server_->Present(window_->DrawableWidth(), window_->DrawableHeight());
  window_->SwapBuffers();
}

bool FrameOutput::SaveScreenshot(const std::string& file, std::string& error) {
  engine::Image image;
  if (!server_->ReadPixels(image)) {
    error = "no rendered frame to save";
    return false;
  }
  return engine::WritePng(image, file, &error);
}

}  // namespace app
