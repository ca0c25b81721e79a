#include "engine/core/fields.h"

#include <cstdio>

#include "engine/core/game_object.h"

namespace engine {

bool ReadContext::Fail(std::string_view expected, const DataValue& got) {
  std::string message = "expected " + std::string(expected) + ", got " + std::string(got.KindName());
  if (got.IsString()) message += " \"" + got.AsString() + "\"";
  return FailMessage(std::move(message));
}

bool ReadContext::FailMessage(std::string message) {
  if (error_.empty()) {
    error_ = std::move(message);
    errorPath_ = Path();
  }
  return false;
}

void ReadContext::PushKey(std::string_view key) { path_.emplace_back(key); }
void ReadContext::PushIndex(size_t index) { path_.push_back(std::to_string(index)); }
void ReadContext::Pop() {
  if (!path_.empty()) path_.pop_back();
}

std::string ReadContext::Path() const {
  // JSON pointer (RFC 6901): '~' and '/' inside keys are escaped.
  std::string out;
  for (const std::string& part : path_) {
    out.push_back('/');
    for (char c : part) {
      if (c == '~')
        out += "~0";
      else if (c == '/')
        out += "~1";
      else
        out.push_back(c);
    }
  }
  return out.empty() ? "/" : out;
}

namespace detail {

bool ReadFloats(const DataValue& v, float* out, size_t minCount, size_t maxCount, ReadContext& ctx,
                std::string_view expected) {
  if (!v.IsArray() || v.Size() < minCount || v.Size() > maxCount) return ctx.Fail(expected, v);
  for (size_t i = 0; i < v.Size(); ++i) {
    DataValue e = v.At(i);
    if (!e.IsNumber()) return ctx.Fail(expected, v);
    out[i] = static_cast<float>(e.AsNumber());
  }
  return true;
}

bool ReadColor(const DataValue& v, Color& out, ReadContext& ctx) {
  static constexpr std::string_view kExpected = "a colour: [r, g, b(, a)] in 0..1 or \"#RRGGBB(AA)\"";
  if (v.IsString()) {
    std::string s = v.AsString();
    unsigned r, g, b, a = 255;
    int n = 0;
    if (s.size() == 7 && s[0] == '#')
      n = std::sscanf(s.c_str() + 1, "%2x%2x%2x", &r, &g, &b);
    else if (s.size() == 9 && s[0] == '#')
      n = std::sscanf(s.c_str() + 1, "%2x%2x%2x%2x", &r, &g, &b, &a);
    if (n < 3 || s.find_first_not_of("#0123456789abcdefABCDEF") != std::string::npos) return ctx.Fail(kExpected, v);
    out = Color::FromBytes(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b),
                           static_cast<uint8_t>(a));
    return true;
  }
  float f[4] = {0, 0, 0, 1};
  if (!ReadFloats(v, f, 3, 4, ctx, kExpected)) return false;
  out = {f[0], f[1], f[2], f[3]};
  return true;
}

GameObject* ResolveRefTarget(const DataValue& v, ReadContext& ctx) {
  if (!v.IsString()) {
    ctx.Fail("a path to an object of this file (\"Root/Child\") or null", v);
    return nullptr;
  }
  GameObject* target = ctx.ResolveObject(v.AsString());
  if (!target) ctx.FailMessage("reference \"" + v.AsString() + "\" leads to no object of this file");
  return target;
}

namespace {
std::unordered_map<std::type_index, std::map<std::string, int, std::less<>>>& EnumTable() {
  static std::unordered_map<std::type_index, std::map<std::string, int, std::less<>>> table;
  return table;
}
}  // namespace

const std::map<std::string, int, std::less<>>* EnumNames(std::type_index type) {
  auto it = EnumTable().find(type);
  return it == EnumTable().end() ? nullptr : &it->second;
}

void SetEnumNames(std::type_index type, std::map<std::string, int, std::less<>> names) {
  EnumTable()[type] = std::move(names);
}

}  // namespace detail
}  // namespace engine
