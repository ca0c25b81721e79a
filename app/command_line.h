#pragma once
// The prankpose command line: every flag of the scripted-play contract, parsed into plain values.
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Screenshot {
  std::string file;
  int atFrame = 0;
};

struct Options {
  bool headless = false;
  std::optional<int> frames;  ///< quit after this many frames
  int screenWidth = 1080;
  int screenHeight = 1920;
  bool screenGiven = false;  ///< --screen was given (it wins over a device profile's screen)
  std::string dataDir;  ///< empty: the user's XDG folders
  std::string assets;   ///< empty: the source tree's data/ folder
  std::optional<int> stage;
  std::string input;
  std::string record;
  bool autoplay = false;
  std::string trace;  ///< "-" for standard output
  std::vector<Screenshot> screenshots;
  std::string deviceProfile;
  std::optional<uint64_t> seed;  ///< none: the recording's, else fixed headless, fresh in a window
  std::string now;
  std::string scene;
  std::string server;
  std::string ads = "none";  ///< "none" or "test"
  std::string consent;       ///< "yes", "no" or "ask"; empty: "ask" in a window, "no" headless
  std::string logLevel = "info";
  std::string quality;  ///< "low" or "high"; empty: chosen from the GL renderer
};

struct ParseResult {
  enum class Outcome { Run, ExitOk, ExitError } outcome = Outcome::Run;
  std::string message;  ///< help or version text, or the one error line
};

ParseResult ParseCommandLine(int argc, char** argv, Options& out);

}  // namespace app
