/*
 * Works out which device a browser runs on. The user agent parser is plain string work and is
 * compiled for each platform, while the code that asks the page through JavaScript is built only
 * for Emscripten. That code merges the parsed agent, the language and the screen into one profile,
 * and writes a field only when it has something to put there, so the profile's own defaults
 * survive.
 */
#include "engine/platform/browser/browser_facts.h"

#include <algorithm>
#include <string>

#include "engine/platform/device_facts.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>
#endif

namespace engine {
namespace {

// The text after `key` up to the first of `ends` (or the end), e.g. After(ua, "Android ", ";)").
std::string_view After(std::string_view text, std::string_view key, std::string_view ends) {
  // The result is a view into text and must not outlive it. A missing key gives an empty view,
  // which the parser takes as a failed match.
  const size_t at = text.find(key);
  if (at == std::string_view::npos) return {};
  const std::string_view rest = text.substr(at + key.size());
  return rest.substr(0, rest.find_first_of(ends));
}

// Apple versions are written with underscores in the agent: 10_15_7 becomes 10.15.7.
std::string Dotted(std::string_view version) {
  std::string out(version);
  std::replace(out.begin(), out.end(), '_', '.');
  return out;
}

std::string_view TrimSpaces(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

// The first system that matches returns, so the order matters: Android agents also contain "Linux"
// and have to be caught before that test.
UserAgentFacts ParseUserAgent(std::string_view ua) {
  UserAgentFacts f;
  // Only a first answer: tablets may leave "Mobile" out, so the Android and Apple branches set the
  // flag themselves.
  f.phone = ua.find("Mobile") != std::string_view::npos;
  if (std::string_view android = After(ua, "Android ", ";)"); !android.empty()) {
    f.operatingSystem = "Android " + std::string(android);
    f.phone = true;
    // "Linux; Android 14; Pixel 7 Build/UQ1A..." -> "Pixel 7"; the reduced agent says only "K".
    std::string_view model = TrimSpaces(After(ua, "Android " + std::string(android) + ";", ")"));
    // Without " Build/" the search gives npos and the whole text is kept as the model.
    model = TrimSpaces(model.substr(0, model.find(" Build/")));
    if (model != "K") f.model = std::string(model);
    return f;
  }
  for (std::string_view device : {"iPhone", "iPad", "iPod"}) {
    if (ua.find(std::string(device) + ";") == std::string_view::npos) continue;
    f.phone = true;
    f.model = std::string(device);
    // In "CPU iPhone OS 17_4 like Mac OS X" the first " OS " is the one before the version, so
    // this reads 17_4 and the result is "iOS 17.4".
    const std::string_view version = After(ua, " OS ", " ;)");
    f.operatingSystem = version.empty() ? "iOS" : "iOS " + Dotted(version);
    return f;
  }
  if (std::string_view nt = After(ua, "Windows NT ", ";)"); !nt.empty()) {
    // The agent gives the NT number, so 6.1 has to be turned into 7. A number not in the table is
    // shown as it is. Windows 11 also reports 10.0 and therefore comes out as "Windows 10".
    const std::string_view names[][2] = {{"10.0", "10"}, {"6.3", "8.1"}, {"6.2", "8"}, {"6.1", "7"}};
    std::string name(nt);
    for (const auto& n : names)
      if (nt == n[0]) name = n[1];
    f.operatingSystem = "Windows " + name;
    return f;
  }
  if (std::string_view mac = After(ua, "Mac OS X ", ";)"); !mac.empty()) {
    f.operatingSystem = "macOS " + Dotted(mac);
    return f;
  }
  if (ua.find("CrOS") != std::string_view::npos) {
    f.operatingSystem = "ChromeOS";
    return f;
  }
  if (ua.find("Linux") != std::string_view::npos) {
    // "X11; Linux x86_64)" leaves " x86_64" after the key, hence the trim; "Linux)" leaves nothing
    // and gives plain "Linux".
    const std::string_view machine = TrimSpaces(After(ua, "Linux", ";)"));
    f.operatingSystem = machine.empty() ? "Linux" : "Linux " + std::string(machine);
  }
  return f;
}

#if defined(__EMSCRIPTEN__)
namespace {

// A string the caller frees: JS text handed to C++.
EM_JS(char*, prankpose_browser_text, (int which), {
  let text = "";
  const nav = typeof navigator !== "undefined" ? navigator : null;
  if (which === 0) {
    text = nav && nav.userAgent ? nav.userAgent : "";
  } else if (which === 1) {
    text = nav && nav.language ? nav.language : "";
  } else if (typeof process !== "undefined" && process.versions && process.versions.node) {
    // A platform outside this table keeps the name node uses for it.
    const names = {linux: "Linux", darwin: "macOS", win32: "Windows"};
    text = (names[process.platform] || process.platform) + " " + process.arch + " (node " + process.versions.node + ")";
  }
  const size = lengthBytesUTF8(text) + 1;
  const out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});

// The screen in device pixels, its devicePixelRatio, and its orientation as 0 portrait, 1 upside
// down, 2 landscape (primary), 3 landscape the other way; 0 without a screen.
EM_JS(double, prankpose_browser_screen, (int which), {
  if (typeof window === "undefined" || !window.screen) return 0;
  const ratio = window.devicePixelRatio || 1;
  if (which === 0) return Math.round(window.screen.width * ratio);
  if (which === 1) return Math.round(window.screen.height * ratio);
  if (which === 2) return ratio;
  const type = (window.screen.orientation && window.screen.orientation.type) || "portrait-primary";
  return Math.max(0, ["portrait-primary", "portrait-secondary", "landscape-primary", "landscape-secondary"].indexOf(type));
});

// The JavaScript side allocates the text with malloc, so it must go back through free; the pointer
// does that once the string has been copied.
std::string BrowserText(int which) {
  std::unique_ptr<char, decltype(&std::free)> text(prankpose_browser_text(which), &std::free);
  return text ? std::string(text.get()) : std::string();
}

}  // namespace

DeviceProfile BrowserDeviceFacts() {
  DeviceProfile p;
  const UserAgentFacts agent = ParseUserAgent(BrowserText(0));
  if (!agent.operatingSystem.empty()) p.operatingSystem = agent.operatingSystem;
  if (!agent.model.empty()) p.model = agent.model;
  // Runs after the agent so that node's own text wins; in a page this text is empty and the
  // agent's system stays.
  if (const std::string node = BrowserText(2); !node.empty()) p.operatingSystem = node;
  const std::string language = BrowserText(1);
  if (!language.empty()) {
    std::string lang, country;
    ParseLocaleName(language, lang, country);
    if (!lang.empty()) p.language = lang;
    if (!country.empty()) p.country = country;
  }
  // The ratio is 0 only when there is no screen, so this one test covers the size, dpi and
  // orientation reads below.
  if (const double ratio = prankpose_browser_screen(2); ratio > 0) {
    p.screenWidth = int(prankpose_browser_screen(0));
    p.screenHeight = int(prankpose_browser_screen(1));
    // Phones count density as Android does (160 dpi a CSS pixel ratio of 1); desktops as CSS does (96).
    p.dpi = float(ratio * (agent.phone ? 160.0 : 96.0));
    // The order must match the numbers from the JavaScript side: 2, landscape-primary, picks
    // LandscapeLeft. The mask keeps the index within the four entries.
    constexpr ScreenOrientation kOrientations[] = {ScreenOrientation::Portrait, ScreenOrientation::PortraitUpsideDown,
                                                   ScreenOrientation::LandscapeLeft, ScreenOrientation::LandscapeRight};
    p.orientation = kOrientations[int(prankpose_browser_screen(3)) & 3];
  }
  return p;
}
#endif

}  // namespace engine
