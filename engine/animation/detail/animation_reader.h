#pragma once
// Internal to engine_animation: the clip and controller parsers name the JSON pointer of each
// read themselves; these are the core DataReader's checks in that style.
#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>

#include "engine/core/data_reader.h"

namespace engine::detail {

class AnimationReader : public DataReader {
 public:
  bool Failed() const { return HasError(); }
  bool Fail(std::string_view pointer, std::string message) { return FailAt(std::string(pointer), std::move(message)); }

  bool Number(const DataValue& value, std::string_view pointer, float& out) {
    if (Failed()) return false;
    if (!value.IsNumber() || !(std::fabs(value.AsNumber()) <= std::numeric_limits<float>::max()))
      return Fail(pointer, "expected a number, got " + DescribeValue(value));
    out = static_cast<float>(value.AsNumber());
    return true;
  }
  bool String(const DataValue& value, std::string_view pointer, std::string& out) {
    if (Failed()) return false;
    if (!value.IsString()) return Fail(pointer, "expected a string, got " + DescribeValue(value));
    out = value.AsString();
    return true;
  }
  bool Bool(const DataValue& value, std::string_view pointer, bool& out) {
    if (Failed()) return false;
    if (!value.IsBool()) return Fail(pointer, "expected true or false, got " + DescribeValue(value));
    out = value.AsBool();
    return true;
  }
  /// Fails when `object` has members other than the listed ones (catches misspelt settings).
  bool OnlyKeys(const DataValue& object, std::string_view pointer, std::initializer_list<std::string_view> keys) {
    if (Failed()) return false;
    if (!object.IsObject()) return Fail(pointer, "expected an object, got " + DescribeValue(object));
    object.ForEachMember([&](std::string_view key, DataValue) {
      bool known = false;
      for (std::string_view k : keys) known |= key == k;
      if (!known) Fail(Pointer(pointer, key), "unknown setting");
    });
    return !Failed();
  }
};

}  // namespace engine::detail
