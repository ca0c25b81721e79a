/*
 * Checks that a headless renderer without screenshots gets the null backend and no GL context, and
 * that asking for a GL renderer with no context current returns an error that says so.
 */
#include "engine/render/renderer_setup.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RendererSetup, HeadlessWithoutScreenshotsNeedsNoGl) {
  const Result<RendererSetup> s = CreateHeadlessRenderer({.width = 64, .height = 64}, false);
  ASSERT_FALSE(s.HasError()) << s.GetError();
  EXPECT_EQ(s.Get().headlessContext, nullptr);
  EXPECT_EQ(s.Get().server->BackendDescription(), "null");
}

TEST(RendererSetup, WithoutACurrentContextTheGlBackendExplainsWhy) {
  const Result<RendererSetup> s = CreateRendererForCurrentContext({});
  ASSERT_TRUE(s.HasError());
  EXPECT_NE(s.GetError().find("no current GL context"), std::string::npos) << s.GetError();
}

}  // namespace
}  // namespace engine
