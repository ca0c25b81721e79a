/*
 * Holds the parts of the field codecs that need no template: reading colours, resolving object
 * paths and the table of enum names that the enum codec consults.
 */
#include "engine/core/fields.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/core/game_object.h"

namespace engine {

namespace detail {

bool ReadColor(const DataValue& v, Color& out, DataReader& ctx) {
  static constexpr std::string_view kExpected = "a colour: [r, g, b(, a)] in 0..1 or \"#RRGGBB(AA)\"";
  if (v.IsString()) {
    std::string s = v.AsString();
    unsigned r, g, b, a = 255;
    int n = 0;
    if (s.size() == 7 && s[0] == '#')
      n = std::sscanf(s.c_str() + 1, "%2x%2x%2x", &r, &g, &b);
    else if (s.size() == 9 && s[0] == '#')
      n = std::sscanf(s.c_str() + 1, "%2x%2x%2x%2x", &r, &g, &b, &a);
    // The character check is needed because sscanf accepts a pair cut short: "#12345G" yields n =
    // 3 with blue 5, and only the G gets it refused.
    if (n < 3 || s.find_first_not_of("#0123456789abcdefABCDEF") != std::string::npos) return ctx.Fail(kExpected, v);
    out = Color::FromBytes(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b),
                           static_cast<uint8_t>(a));
    return true;
  }
  // Alpha starts at 1, so three numbers give an opaque colour.
  float f[4] = {0, 0, 0, 1};
  if (!ctx.ReadFloats(v, f, 3, 4, kExpected)) return false;
  out = {f[0], f[1], f[2], f[3]};
  return true;
}

GameObject* ResolveRefTarget(const DataValue& v, ReadContext& ctx) {
  if (!v.IsString()) {
    ctx.Fail("a path to an object of this file (\"Root/Child\") or null", v);
    return nullptr;
  }
  GameObject* target = ctx.ResolveObject(v.AsString());
  if (!target) ctx.FailMessage("reference " + Quoted(v.AsString()) + " leads to no object of this file");
  return target;
}

namespace {
std::unordered_map<std::type_index, std::map<std::string, int, std::less<>>>& EnumTable() {
  // process-wide: enum names are registered once per process
  static std::unordered_map<std::type_index, std::map<std::string, int, std::less<>>> table;
  return table;
}
}  // namespace

// Null when the type has no names. The pointer stays valid while other types are registered, as a
// rehash does not move the elements of an unordered_map.
const std::map<std::string, int, std::less<>>* EnumNames(std::type_index type) {
  auto it = EnumTable().find(type);
  return it == EnumTable().end() ? nullptr : &it->second;
}

void SetEnumNames(std::type_index type, std::map<std::string, int, std::less<>> names) {
  // A second registration for a type replaces all its earlier names.
  EnumTable()[type] = std::move(names);
}

}  // namespace detail
}  // namespace engine
