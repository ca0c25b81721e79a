/*
 * Turns the command line into a process exit status: a parse that ends early prints its message
 * and returns 0 or 2, otherwise RunGame's result is returned.
 */
#include <cstdio>

#include "app/command_line.h"
#include "app/game_app.h"

int main(int argc, char** argv) {
  app::InstallStopSignals();
  app::Options options;
  app::ParseResult parsed = app::ParseCommandLine(argc, argv, options);
  if (parsed.outcome == app::ParseResult::Outcome::ExitOk) {
    std::printf("%s\n", parsed.message.c_str());
    return 0;
  }
  if (parsed.outcome == app::ParseResult::Outcome::ExitError) {
    std::fprintf(stderr, "%s\n", parsed.message.c_str());
    return 2;
  }
  return app::RunGame(options);
}
