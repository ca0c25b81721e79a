#include "engine/ui/color_asset.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

bool ParseHex(const std::string& s, Color& out) {
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
  for (size_t i = 1; i < s.size(); ++i)
    if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
  auto byte = [&](size_t at) { return static_cast<uint8_t>(std::stoi(s.substr(at, 2), nullptr, 16)); };
  out = Color::FromBytes(byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 255);
  return true;
}

}  // namespace

bool ParseColorAsset(std::string_view text, Color& out, std::string& error) {
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object() || !j.contains("color")) {
    error = "/: expected an object with \"color\"";
    return false;
  }
  const auto& c = j["color"];
  if (c.is_string()) {
    Color parsed;
    if (!ParseHex(c.get<std::string>(), parsed)) {
      error = "/color: expected \"#RRGGBB\" or \"#RRGGBBAA\"";
      return false;
    }
    out = parsed;
    return true;
  }
  const bool ok = c.is_array() && (c.size() == 3 || c.size() == 4) &&
                  std::all_of(c.begin(), c.end(), [](const auto& e) { return e.is_number(); });
  if (!ok) {
    error = "/color: expected [r, g, b] or [r, g, b, a] with channels 0..1, or a \"#RRGGBB\" string";
    return false;
  }
  out = Color(c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c.size() == 4 ? c[3].get<float>() : 1.0f);
  return true;
}

}  // namespace engine
