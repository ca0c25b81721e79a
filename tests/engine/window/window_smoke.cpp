// Opens the real window with a GL context, draws frames of a lit scene through the GL ES 3 backend
// and presents them. Run under Xvfb by run_window_smoke.sh; exits 0 when every step worked.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/render/gles3/gles3_backend.h"
#include "engine/render/primitives.h"
#include "engine/render/render_server.h"
#include "engine/window/input_state.h"
#include "engine/window/window.h"

int main(int argc, char** argv) {
  using namespace engine;
  int frames = 30;
  // The loop stops one short of the last argument so that argv[i + 1] exists; a trailing --frames
  // without a number leaves the default of 30.
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--frames") == 0) frames = std::atoi(argv[i + 1]);
  Result<std::unique_ptr<Window>> made = Window::Create({.screenWidth = 360, .screenHeight = 640});
  if (made.HasError()) {
    std::fprintf(stderr, "window: %s\n", made.GetError().c_str());
    return 1;
  }
  const std::unique_ptr<Window> window = std::move(made).Get();
  // GL calls act on the context that is current on the thread, so this has to come before the
  // backend is created.
  if (!window->MakeCurrent()) {
    std::fprintf(stderr, "window: its GL context cannot be made current\n");
    return 1;
  }
  Result<std::unique_ptr<RenderBackend>> backend = CreateGles3Backend();
  if (backend.HasError()) {
    std::fprintf(stderr, "backend: %s\n", backend.GetError().c_str());
    return 1;
  }
  // Declared after the window, the server is destroyed before it, while the GL context still
  // exists.
  RenderServer server(std::move(backend).Get(), {.width = 360, .height = 640});
  std::printf("%s on %s\n", window->ContextKind().c_str(), server.BackendDescription().c_str());
  MeshId box = server.CreateMesh(MakePrimitive({.shape = PrimitiveShape::RoundedBox}));
  MaterialId mat = server.CreateMaterial({.color = Color::FromBytes(255, 140, 120)});
  InputState input;
  std::vector<WindowEvent> events;
  for (int f = 0; f < frames; ++f) {
    // PollEvents adds to the list and keeps what is there, so without this clear old events would
    // be applied again.
    events.clear();
    window->PollEvents(events);
    input.BeginFrame();
    for (const WindowEvent& e : events) {
      if (e.type == WindowEventType::Quit) return 0;
      input.Apply(e);
    }
    Quaternion camRot = Quaternion::Euler(15, 0, 0);
    // From 4 units back, a 15 degree tilt lowers the line of sight by about 1.07, to a height near
    // 0.13 at the origin. The box therefore covers the centre pixel that is checked at the end.
    Vector3 camPos{0, 1.2f, -4};
    server.BeginFrame({.viewProjection = MakeViewProjection(camPos, camRot, 50, 360.0f / 640.0f, 0.1f, 50),
                       .position = camPos,
                       .rotation = camRot});
    server.DrawMesh({.mesh = box, .material = mat, .localToWorld = Matrix4x4::Rotate(Quaternion::Euler(0, float(f) * 3, 0))});
    server.EndFrame();
    server.Present(window->DrawableWidth(), window->DrawableHeight());
    window->SwapBuffers();
  }
  PixelImage img;
  if (!server.ReadPixels(img)) return 1;
  // The box must have been drawn over the sky: the centre pixel is not the clear colour.
  const uint8_t* centre = img.Pixel(img.width / 2, img.height / 2);
  // Index 2 is the blue channel. The box colour has blue 120, so a value above 200 means that the
  // sky shows there.
  if (centre[2] > 200) {
    std::fprintf(stderr, "the centre of the frame shows no box\n");
    return 1;
  }
  std::printf("%d frames presented\n", frames);
  return 0;
}
