/*
 * Turns DataValue nodes into checked C++ values and remembers the first thing that went wrong.
 * Callers push a key or index before they descend and pop it afterwards, so path_ names the node
 * being read. A typed read that rejects its value returns false through Fail, FailMessage and
 * FailAt, which store the message together with that path. Later failures still return false but
 * leave the first error in place, so an outer reader may report its own failure without hiding the
 * cause.
 */
#include "engine/core/data_reader.h"

#include <cmath>
#include <cstdio>

#include "engine/core/quoted.h"

namespace engine {
namespace {

// '~' needs escaping as well as '/', or a key that holds "~1" would read back as a slash. The key
// "a/b~c" is appended as "/a~1b~0c".
void AppendPointerPart(std::string& out, std::string_view part) {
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

}  // namespace

void DataReader::PushKey(std::string_view key) { path_.emplace_back(key); }
void DataReader::PushIndex(size_t index) { path_.push_back(std::to_string(index)); }
void DataReader::Pop() {
  if (!path_.empty()) path_.pop_back();
}

std::string DataReader::Path() const {
  std::string out;
  for (const std::string& part : path_) AppendPointerPart(out, part);
  return out.empty() ? "/" : out;
}

std::string DataReader::Pointer(std::string_view base, std::string_view key) {
  // Path() gives "/" for the top, so that base counts as empty: "/" with key "x" gives "/x", not
  // "//x".
  std::string out(base == "/" ? std::string_view() : base);
  AppendPointerPart(out, key);
  return out;
}

std::string DataReader::Pointer(std::string_view base, size_t index) { return Pointer(base, std::to_string(index)); }

std::string DescribeValue(const DataValue& v) {
  std::string out(v.KindName());
  if (v.IsString()) {
    out += " " + Quoted(v.AsString(), 60);
  } else if (v.IsInteger()) {
    // Integers are handled before the general number branch, so 12345678901 prints in full and not
    // as 1.23456789e+10.
    out += " " + std::to_string(v.AsInteger());
  } else if (v.IsNumber()) {
    char buf[32];
    std::snprintf(buf, sizeof buf, " %.9g", v.AsNumber());
    out += buf;
  } else if (v.IsBool()) {
    out += v.AsBool() ? " true" : " false";
  }
  return out;
}

bool DataReader::Fail(std::string_view expected, const DataValue& got) {
  return FailMessage("expected " + std::string(expected) + ", got " + DescribeValue(got));
}

bool DataReader::FailMessage(std::string message) { return FailAt(Path(), std::move(message)); }

bool DataReader::FailAt(std::string pointer, std::string message) {
  if (error_.empty()) {
    error_ = std::move(message);
    errorPath_ = pointer.empty() ? "/" : std::move(pointer);
  }
  return false;
}

std::string DataReader::ErrorText() const {
  return error_.empty() ? std::string() : Escaped(errorPath_, 400) + ": " + error_;
}

bool DataReader::ReadBool(const DataValue& v, bool& out) {
  if (!v.IsBool()) return Fail("true or false", v);
  out = v.AsBool();
  return true;
}

bool DataReader::ReadString(const DataValue& v, std::string& out) {
  if (!v.IsString()) return Fail("a string", v);
  out = v.AsString();
  return true;
}

bool DataReader::ReadNumber(const DataValue& v, double& out) {
  if (!v.IsNumber()) return Fail("a number", v);
  out = v.AsNumber();
  return true;
}

bool DataReader::ReadFloat(const DataValue& v, float& out) {
  if (!v.IsNumber()) return Fail("a number", v);
  const double d = v.AsNumber();
  // Written as a negated <= because comparisons with NaN are false, so NaN is refused too. A value
  // such as 1e39 lies beyond the float maximum of about 3.4e38 and must not reach the cast.
  if (!(std::fabs(d) <= std::numeric_limits<float>::max())) return Fail("a number within float range", v);
  out = static_cast<float>(d);
  return true;
}

bool DataReader::ReadFloats(const DataValue& v, float* out, size_t minCount, size_t maxCount,
                            std::string_view expected) {
  // `out` needs room for maxCount floats. On success v.Size() of them are filled, which may be
  // fewer, so the caller takes the count from `v`.
  if (!v.IsArray() || v.Size() < minCount || v.Size() > maxCount) return Fail(expected, v);
  for (size_t i = 0; i < v.Size(); ++i) {
    const DataValue e = v.At(i);
    if (!e.IsNumber() || !(std::fabs(e.AsNumber()) <= std::numeric_limits<float>::max())) return Fail(expected, v);
    out[i] = static_cast<float>(e.AsNumber());
  }
  return true;
}

bool DataReader::ReadInteger(const DataValue& v, long long& out, long long min, long long max) {
  if (!v.IsInteger()) return Fail("an integer", v);
  const long long x = v.AsInteger();
  if (x < min || x > max) return Fail("an integer from " + std::to_string(min) + " to " + std::to_string(max), v);
  out = x;
  return true;
}

bool DataReader::OnlyKeys(const DataValue& object, std::initializer_list<std::string_view> keys,
                          std::string_view what) {
  if (!object.IsObject()) return Fail(std::string(what), object);
  bool ok = true;
  object.ForEachMember([&](std::string_view key, DataValue) {
    // The visit cannot be stopped early, so once one unknown key is found the remaining calls
    // return at once.
    if (!ok) return;
    for (std::string_view k : keys)
      if (k == key) return;
    std::string list;
    for (std::string_view k : keys) list += (list.empty() ? "" : ", ") + std::string(k);
    // Pushed just for the message, so the error points at the unknown member itself; the Pop below
    // restores the object's own path.
    PushKey(key);
    ok = FailMessage("unknown setting " + Quoted(key) + " of " + std::string(what) + " (" + list + ")");
    Pop();
  });
  return ok;
}

}  // namespace engine
