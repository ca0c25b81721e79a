#pragma once
// The backend of headless runs that take no screenshot: no GPU, no pixels, every call cheap.
#include <memory>

#include "engine/render/render_backend.h"

namespace engine {

class NullRenderBackend final : public RenderBackend {
 public:
  bool CreateMesh(uint32_t, const MeshData&) override { return true; }
  void DestroyMesh(uint32_t) override {}
  bool CreateTexture(uint32_t, const TextureDef&) override { return true; }
  void UpdateTexture(uint32_t, const TextureDef&) override {}
  void DestroyTexture(uint32_t) override {}
  void Render(const FramePacket&) override { ++framesRendered_; }
  bool ReadPixels(PixelImage&) override { return false; }
  void Present(int, int) override {}
  std::string Description() const override { return "null"; }

  int FramesRendered() const { return framesRendered_; }

 private:
  int framesRendered_ = 0;
};

}  // namespace engine
