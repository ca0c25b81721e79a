#pragma once
// Checked reads from a DataValue tree: the reader keeps the JSON pointer (RFC 6901) of where it
// is and the first error with its pointer, so every data format reports "file: /a/0/b: expected
// ..., got ..." the same way. Untrusted text in its messages is quoted and escaped.
#include <cstddef>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data_value.h"

namespace engine {

class DataReader {
 public:
  virtual ~DataReader() = default;

  void PushKey(std::string_view key);
  void PushIndex(size_t index);
  void Pop();
  /// The current JSON pointer ("/" at the top).
  std::string Path() const;
  const std::vector<std::string>& PathParts() const { return path_; }
  void SetPathParts(std::vector<std::string> parts) { path_ = std::move(parts); }

  /// Records "expected <what>, got <kind> <value>" at the current path; always returns false.
  bool Fail(std::string_view expected, const DataValue& got);
  /// Records `message` at the current path unless an error is recorded already; returns false.
  bool FailMessage(std::string message);
  /// Same at an explicit pointer ("/tracks/0/keys").
  bool FailAt(std::string pointer, std::string message);
  bool HasError() const { return !error_.empty(); }
  const std::string& Error() const { return error_; }
  const std::string& ErrorPath() const { return errorPath_; }
  /// "<pointer>: <message>", the pointer escaped; empty without an error.
  std::string ErrorText() const;

  // Typed reads at the current path; each fails (and leaves `out`) on a value of another kind.
  bool ReadBool(const DataValue& v, bool& out);
  bool ReadString(const DataValue& v, std::string& out);
  /// Any number; a float must also lie within float range.
  bool ReadNumber(const DataValue& v, double& out);
  bool ReadFloat(const DataValue& v, float& out);
  /// An array of `minCount` to `maxCount` numbers within float range into `out`; on any other
  /// value records "expected <expected>, got ..." for the whole array.
  bool ReadFloats(const DataValue& v, float* out, size_t minCount, size_t maxCount, std::string_view expected);
  /// A whole number within [min, max].
  bool ReadInteger(const DataValue& v, long long& out, long long min = std::numeric_limits<long long>::min(),
                   long long max = std::numeric_limits<long long>::max());
  /// Fails on a member outside `keys` ("unknown setting "x" of <what> (a, b, c)"), so a misspelt
  /// setting is never ignored; also fails when `object` is not an object.
  bool OnlyKeys(const DataValue& object, std::initializer_list<std::string_view> keys, std::string_view what);

  /// `base` + "/" + `key` with '~' and '/' escaped as a pointer wants.
  static std::string Pointer(std::string_view base, std::string_view key);
  static std::string Pointer(std::string_view base, size_t index);

 private:
  std::vector<std::string> path_;
  std::string error_;
  std::string errorPath_;
};

/// A short, escaped rendering of a value for messages: number 1.5, string "x", array, object...
std::string DescribeValue(const DataValue& v);

}  // namespace engine
