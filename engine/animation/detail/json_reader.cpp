/*
 * Checked reads from parsed JSON that hold on to the first problem. The typed reads test a value's
 * type before converting it and send a mismatch to Fail, which stores one message. Once that is
 * set they return false and leave their out parameter alone, so a parser can chain calls and look
 * at the error once. The free functions report through an error string instead.
 */
#include "engine/animation/detail/json_reader.h"

#include <fstream>
#include <sstream>

namespace engine::detail {

bool JsonReader::Fail(std::string_view pointer, std::string_view message) {
  // Keeps the first message; an empty pointer, meaning the root, becomes "/: expected an object".
  if (error_.empty()) error_ = std::string(pointer.empty() ? "/" : pointer) + ": " + std::string(message);
  return false;
}

bool JsonReader::Number(const nlohmann::json& value, std::string_view pointer, float& out) {
  if (Failed()) return false;
  if (!value.is_number()) return Fail(pointer, "expected a number");
  out = value.get<float>();
  return true;
}

bool JsonReader::String(const nlohmann::json& value, std::string_view pointer, std::string& out) {
  if (Failed()) return false;
  if (!value.is_string()) return Fail(pointer, "expected a string");
  out = value.get<std::string>();
  return true;
}

bool JsonReader::Bool(const nlohmann::json& value, std::string_view pointer, bool& out) {
  if (Failed()) return false;
  if (!value.is_boolean()) return Fail(pointer, "expected true or false");
  out = value.get<bool>();
  return true;
}

bool JsonReader::OnlyKeys(const nlohmann::json& object, std::string_view pointer,
                          std::initializer_list<std::string_view> keys) {
  if (Failed()) return false;
  if (!object.is_object()) return Fail(pointer, "expected an object");
  for (const auto& [key, value] : object.items()) {
    bool known = false;
    for (std::string_view k : keys) known |= key == k;
    // An unlisted "sped" under "/states/0" reports "/states/0/sped: unknown setting".
    if (!known) return Fail(std::string(pointer) + "/" + key, "unknown setting");
  }
  return true;
}

nlohmann::json ParseJson(std::string_view text, std::string& error) {
  // Null means no callback and false turns exceptions off, so bad syntax comes back as a discarded
  // value.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded()) error = "not valid JSON";
  return doc;
}

std::string ReadFileText(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = file.string() + ": cannot be read";
    return {};
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace engine::detail
