#pragma once
// Internal to engine_animation (and its tests): small checked reads from parsed JSON that record
// the first error with its JSON pointer, shared by the clip and controller parsers.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>

namespace engine::detail {

class JsonReader {
 public:
  /// True once an error has been recorded; later reads do nothing and return false.
  bool Failed() const { return !error_.empty(); }
  const std::string& Error() const { return error_; }
  /// Records "<pointer>: <message>" unless an error is already recorded; returns false.
  bool Fail(std::string_view pointer, std::string_view message);

  bool Number(const nlohmann::json& value, std::string_view pointer, float& out);
  bool String(const nlohmann::json& value, std::string_view pointer, std::string& out);
  bool Bool(const nlohmann::json& value, std::string_view pointer, bool& out);
  /// Fails when `object` has members other than the listed ones (catches misspelt settings).
  bool OnlyKeys(const nlohmann::json& object, std::string_view pointer, std::initializer_list<std::string_view> keys);

 private:
  std::string error_;
};

/// Parses `text`; on a syntax error returns a discarded value and sets `error` with the byte offset.
nlohmann::json ParseJson(std::string_view text, std::string& error);
/// The whole file as text; empty with `error` set when it cannot be read.
std::string ReadFileText(const std::filesystem::path& file, std::string& error);

}  // namespace engine::detail
