/*
 * Turns argv into Options in two stages: the command-line library parses and does the simple
 * membership checks, then the code after the parse checks ranges and pairs and builds one-line
 * error messages. Numbers and the screen size are first read into locals and reach `out` after
 * their checks, while plain texts and flags are bound to `out` directly. On an error `out` may
 * therefore be partly filled, so a caller has to look at the outcome before it uses the options.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <charconv>

#include "engine/core/quoted.h"
#include "engine/core/screen.h"
#include "engine/platform/random_source.h"

namespace app {

namespace {
using engine::Screen::kMaxSide;
using engine::Screen::kMinSide;

/// Decimal digits only, the whole text, within the type: "-1", "+3", "1e3" and "2^64" are no
/// numbers, and a value past the type's range never wraps into it.
template <typename T>
bool ParseDigits(std::string_view text, T& out) {
  // from_chars takes a leading minus for signed types, so the first character is tested here; the
  // empty test comes first because text[0] needs a character.
  if (text.empty() || text[0] < '0' || text[0] > '9') return false;
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "12x" parses as 12 but stops before the end, and a value too large for T sets ec; both are
  // refused, and `out` keeps its old value.
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  out = value;
  return true;
}

/// One side of WIDTHxHEIGHT, so "4294967396" never wraps into range.
bool ParseSide(std::string_view text, int& out) {
  int value = 0;
  if (!ParseDigits(text, value) || value < kMinSide || value > kMaxSide) return false;
  out = value;
  return true;
}

/// The content server is asked over the web only: no local files, no other schemes, and nothing
/// that could split a request line or a log line.
bool IsServerAddress(std::string_view url) {
  // The cast matters where char is signed: a byte such as 0xC3 would be negative there and count
  // as a control character.
  for (char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return false;
  std::string_view rest;
  if (url.starts_with("http://")) {
    rest = url.substr(7);
  } else if (url.starts_with("https://")) {
    rest = url.substr(8);
  } else {
    return false;
  }
  return rest.find_first_of("/?#") != 0 && !rest.empty();
}

bool ParseScreen(std::string_view text, int& w, int& h) {
  // The split is at the first x, so "1080x1920x2" leaves "1920x2" for the height, which ParseSide
  // refuses.
  const size_t x = text.find_first_of("xX");
  if (x == std::string_view::npos) return false;
  int width = 0, height = 0;
  if (!ParseSide(text.substr(0, x), width) || !ParseSide(text.substr(x + 1), height)) return false;
  // Both sides have passed by now, so a bad height cannot leave a new width behind.
  w = width;
  h = height;
  return true;
}
}  // namespace

ParseResult ParseCommandLine(int argc, char** argv, Options& out) {
  CLI::App cli{"Prank Pose: pose the character, touch every target, press the prank button.", "prankpose"};
  cli.set_version_flag("--version", std::string("prankpose ") + PRANKPOSE_VERSION_TEXT);
  std::string screen;
  std::vector<std::string> shotFiles;
  std::vector<int> shotFrames;
  // -1 stands for not given; cli.count later tells it apart from a -1 that was typed.
  int frames = -1;
  int stage = -1;
  // Kept as text so that ParseDigits, not the library's number conversion, decides what is a valid
  // seed.
  std::string seed;
  cli.add_flag("--headless", out.headless,
               "no window; rendering goes to an offscreen target (or is skipped when no screenshot is asked "
               "for); the real delta is a fixed 1/60 s, so runs repeat exactly");
  cli.add_option("--frames", frames, "quit after N frames (exit code 0)");
  cli.add_option("--screen", screen,
                 "screen size in pixels (default: the device profile's screen, else 1080x1920 portrait); also the "
                 "window size");
  cli.add_option("--data-dir", out.dataDir,
                 "where the key-value preference storage and caches live (default: the user's XDG data and "
                 "cache folders under prankpose/)");
  cli.add_option("--assets", out.assets,
                 "the packaged assets folder (default: the installed or source data/ folder)");
  cli.add_option("--stage", stage, "before the scene loads, store K as the current stage index");
  cli.add_option("--input", out.input, "play the input script FILE");
  cli.add_option("--record", out.record,
                 "write the pointer and key events of this run, and each frame's real delta (\"deltas\"), as an "
                 "input script that --input replays exactly (headless, a replay steps by the recorded deltas)");
  cli.add_flag("--autoplay", out.autoplay,
               "a built-in player: each stage, press start, drag every knob onto the target it can reach, press "
               "the prank button, press next; it uses only the same input events a person would make");
  cli.add_option("--trace", out.trace,
                 "write one JSON object per line for the trace events (- for standard output)");
  // One value per flag, with repeats gathered in order: pairs are made by position later, so
  // "--screenshot a.png --at-frame 5 --screenshot b.png --at-frame 9" gives a.png at 5 and b.png
  // at 9.
  cli.add_option("--screenshot", shotFiles,
                 "save the rendered frame --at-frame N as PNG (repeatable); a frame the run does not reach fails it")
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
      ->allow_extra_args(false);
  cli.add_option("--at-frame", shotFrames, "the frame of the preceding --screenshot")
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
      ->allow_extra_args(false);
  cli.add_option("--device-profile", out.deviceProfile,
                 "device facts (screen, dpi, model, OS text, locale country, installed packages, network state)");
  cli.add_option("--seed", seed,
                 "seed of every random choice in the run, so runs repeat exactly (default: fixed in headless runs; "
                 "a fresh seed each windowed launch, stored by --record): 0..9007199254740991")
      ->type_name("N");
  cli.add_option("--now", out.now,
                 "start the local clock at TIME (2027-03-01T10:00:00); headless runs advance it with game time");
  cli.add_option("--scene", out.scene, "load another scene file instead of the game's main scene");
  cli.add_option("--server", out.server,
                 "the address of the maker's content server (http:// or https://), e.g. a local test server");
  cli.add_option("--ads", out.ads,
                 "the ad adapter: none (the desktop default: ad flows run, nothing shows) or test (the local "
                 "test adapter, settings in <assets>/ads/test_ad_adapter.json)")
      ->check(CLI::IsMember({"none", "test"}));
  // The membership check runs on a given value, so an absent flag leaves `consent` empty, which
  // stays distinct from an explicit "ask" or "no".
  cli.add_option("--consent", out.consent,
                 "the answer to the consent question (personalised ads, measuring play): yes or no answer it "
                 "for this run without storing anything; ask (the default in a window) uses the player's stored "
                 "answer and asks once after the logo while there is none; default no in headless runs")
      ->check(CLI::IsMember({"yes", "no", "ask"}));
  cli.add_option("--quality", out.quality,
                 "rendering quality, low or high; by default chosen from the GL renderer (software GL: low)")
      ->check(CLI::IsMember({"low", "high"}));
  cli.add_option("--log-level", out.logLevel, "trace, debug, info, warn, error")
      ->check(CLI::IsMember({"trace", "debug", "info", "warn", "error"}));
  // Help and version requests arrive as exceptions derived from ParseError, so their handlers must
  // stand before the general one; otherwise --help would end as an error.
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    return {ParseResult::Outcome::ExitOk, cli.help()};
  } catch (const CLI::CallForVersion&) {
    return {ParseResult::Outcome::ExitOk, cli.version()};
  } catch (const CLI::ParseError& e) {
    // The library's text can repeat what was typed, so it goes through Escaped before it is put in
    // the message.
    return {ParseResult::Outcome::ExitError, std::string("prankpose: ") + engine::Escaped(e.what(), 1000)};
  }
  if (frames < -1 || (frames == -1 && cli.count("--frames")))
    return {ParseResult::Outcome::ExitError, "prankpose: --frames " + std::to_string(frames) + ": expected 0 or more"};
  if (stage < -1 || (stage == -1 && cli.count("--stage")))
    return {ParseResult::Outcome::ExitError, "prankpose: --stage " + std::to_string(stage) + ": expected 0 or more"};
  for (int f : shotFrames)
    if (f < 0)
      return {ParseResult::Outcome::ExitError, "prankpose: --at-frame " + std::to_string(f) + ": expected 0 or more"};
  out.screenGiven = !screen.empty();
  if (!screen.empty() && !ParseScreen(screen, out.screenWidth, out.screenHeight))
    return {ParseResult::Outcome::ExitError, "prankpose: --screen " + engine::Quoted(screen) + ": expected WIDTHxHEIGHT, each " +
                                                 std::to_string(kMinSide) + ".." + std::to_string(kMaxSide) +
                                                 " (e.g. 1080x1920)"};
  // Tested by count, not by an empty string, so that an empty --seed is refused instead of passing
  // as absent.
  if (cli.count("--seed")) {
    // Below 2^53, as a fresh seed is, so that the trace and a recording store it exactly in JSON.
    uint64_t value = 0;
    if (!ParseDigits(seed, value) || value >= engine::RandomSource::kSeedLimit)
      return {ParseResult::Outcome::ExitError, "prankpose: --seed " + engine::Quoted(seed) +
                                                   ": expected a whole number 0.." +
                                                   std::to_string(engine::RandomSource::kSeedLimit - 1)};
    out.seed = value;
  }
  if (cli.count("--server") && !IsServerAddress(out.server))
    return {ParseResult::Outcome::ExitError,
            "prankpose: --server " + engine::Quoted(out.server) +
                ": expected an http:// or https:// address with a host (e.g. http://127.0.0.1:8765/)"};
  if (shotFiles.size() != shotFrames.size())
    return {ParseResult::Outcome::ExitError,
            "prankpose: each --screenshot FILE needs its own --at-frame N (" + std::to_string(shotFiles.size()) +
                " screenshots, " + std::to_string(shotFrames.size()) + " frames)"};
  // With --frames 10 the last frame is 9, so a screenshot at 9 is accepted and one at 10 refused.
  // Without --frames the run has no known end here and nothing is compared.
  for (size_t i = 0; i < shotFiles.size(); ++i) {
    // Frames run from 0 to N-1: a screenshot at N or later would never be taken.
    if (frames >= 0 && shotFrames[i] >= frames)
      return {ParseResult::Outcome::ExitError,
              "prankpose: --screenshot " + engine::Quoted(shotFiles[i]) + " --at-frame " +
                  std::to_string(shotFrames[i]) + ": the run ends before that frame (--frames " +
                  std::to_string(frames) + ")"};
    out.screenshots.push_back({shotFiles[i], shotFrames[i]});
  }
  // 0 is a real value: --frames 0 and --stage 0 are stored, while the -1 of an absent flag leaves
  // the optional empty.
  if (frames >= 0) out.frames = frames;
  if (stage >= 0) out.stage = stage;
  return {};
}

}  // namespace app
