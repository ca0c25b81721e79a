#include "engine/render/renderer_setup.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RendererSetup, HeadlessWithoutScreenshotsNeedsNoGl) {
  RendererSetup s = CreateHeadlessRenderer({.width = 64, .height = 64}, false);
  ASSERT_NE(s.server, nullptr) << s.error;
  EXPECT_EQ(s.headlessContext, nullptr);
  EXPECT_EQ(s.server->BackendDescription(), "null");
}

TEST(RendererSetup, WithoutACurrentContextTheGlBackendExplainsWhy) {
  RendererSetup s = CreateRendererForCurrentContext({});
  EXPECT_EQ(s.server, nullptr);
  EXPECT_NE(s.error.find("no current GL context"), std::string::npos) << s.error;
}

}  // namespace
}  // namespace engine
