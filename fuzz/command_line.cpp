// The game's command line from any bytes (arguments split at newlines): options or one clear
// error line, never a throw.
#include <cstdint>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "engine/platform/random_source.h"
#include "harness.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLogs();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> words{"prankpose"};
  std::string word;
  for (char c : fuzz::Text(data, size)) {
    if (c == '\n') {
      words.push_back(word);
      word.clear();
    } else {
      word.push_back(c);
    }
  }
  words.push_back(word);
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  app::Options options;
  app::ParseResult r = app::ParseCommandLine(static_cast<int>(words.size()), argv.data(), options);
  if (r.outcome == app::ParseResult::Outcome::ExitError && r.message.find('\n') != std::string::npos)
    __builtin_trap();  // an error is one line
  if (r.outcome == app::ParseResult::Outcome::Run &&
      (options.screenWidth < 16 || options.screenWidth > 16384 || options.screenHeight < 16 ||
       options.screenHeight > 16384))
    __builtin_trap();  // a screen size outside the checked range got through
  if (r.outcome == app::ParseResult::Outcome::Run && options.seed && *options.seed >= engine::RandomSource::kSeedLimit)
    __builtin_trap();  // a seed that JSON cannot hold exactly got through
  return 0;
}
