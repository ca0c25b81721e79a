/*
 * Checks how a symbol is found in plug-in modules: candidate files are tried in order, the first
 * that has the symbol is used, and if none does the error tells what was wrong with each.
 */
#include "engine/core/plugin_module.h"

#include <gtest/gtest.h>

#include "tests/support/browser_skip.h"

namespace engine {
namespace {

TEST(PluginModule, EachFileThatFailsIsNamedAndTheFirstThatHasTheSymbolIsUsed) {
  SKIP_IN_BROWSER_BUILD("its backends are linked in, there are no plug-in modules to open");
  // A file that is not there, and a shared object without the symbol, before one that has it.
  const Result<void*> missing = OpenPluginSymbol({"/nonexistent/plugin.so", "libm.so.6"}, "prankpose_no_such_factory");
  ASSERT_TRUE(missing.HasError());
  // Both failures must be in the one message: the file that could not be opened and the library
  // that lacks the symbol.
  EXPECT_NE(missing.GetError().find("/nonexistent/plugin.so"), std::string::npos) << missing.GetError();
  EXPECT_NE(missing.GetError().find("libm.so.6: no prankpose_no_such_factory"), std::string::npos) << missing.GetError();

  const Result<void*> found = OpenPluginSymbol({"/nonexistent/plugin.so", "libm.so.6"}, "cos");
  ASSERT_FALSE(found.HasError()) << found.GetError();
  ASSERT_NE(found.Get(), nullptr);
  // Calling the symbol shows that it is the real function, since cos(0) is 1.
  EXPECT_DOUBLE_EQ(reinterpret_cast<double (*)(double)>(found.Get())(0.0), 1.0);
}

TEST(PluginModule, AModuleIsLookedForNextToTheExecutableFirst) {
  const auto candidates = PluginCandidates("prankpose_x.so", "/build/engine/x/prankpose_x.so");
  ASSERT_EQ(candidates.size(), 2u);
  EXPECT_EQ(candidates[0].filename(), "prankpose_x.so");
  // On Linux this link leads to the running program's file, whatever the working directory is.
  EXPECT_EQ(candidates[0].parent_path(), std::filesystem::read_symlink("/proc/self/exe").parent_path());
  EXPECT_EQ(candidates[1], "/build/engine/x/prankpose_x.so");
}

}  // namespace
}  // namespace engine
