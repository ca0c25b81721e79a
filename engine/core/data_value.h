#pragma once
// Read-only view of one value of a scene-data file (JSON), without exposing the JSON library.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class DataValue {
 public:
  DataValue() = default;
  /// `node` is the JSON library's value; only data_document.cpp makes these.
  explicit DataValue(const void* node) : node_(node) {}

  bool IsMissing() const { return node_ == nullptr; }
  bool IsNull() const;
  bool IsBool() const;
  bool IsNumber() const;
  /// A whole number that fits in long long.
  bool IsInteger() const;
  bool IsString() const;
  bool IsArray() const;
  bool IsObject() const;
  /// "null", "boolean", "number", "string", "array", "object", or "nothing".
  std::string_view KindName() const;

  bool AsBool() const;
  double AsNumber() const;
  /// Integers as they are; other numbers truncated and saturated; 0 for the rest.
  long long AsInteger() const;
  std::string AsString() const;
  size_t Size() const;
  DataValue At(size_t index) const;
  /// Missing when this is not an object or has no such member.
  DataValue Find(std::string_view key) const;
  void ForEachMember(const std::function<void(std::string_view key, DataValue value)>& fn) const;
  const void* Node() const { return node_; }

 private:
  const void* node_ = nullptr;
};

}  // namespace engine
