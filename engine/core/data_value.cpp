/*
 * Reads one JSON node through an untyped pointer, so callers need no JSON header. The kind tests
 * are false for a missing node, and the accessors check the kind first and fall back to false, 0,
 * an empty string or a missing value, which lets look-ups be chained without a test at each step.
 * Child values point into the same tree and own nothing, so they must not outlive it.
 */
#include "engine/core/data_value.h"

#include <nlohmann/json.hpp>

#include <climits>

namespace engine {

namespace {
using Json = nlohmann::json;
// The cast checks nothing: `p` must be non-null and point to a Json value.
const Json& J(const void* p) { return *static_cast<const Json*>(p); }
}  // namespace

bool DataValue::IsNull() const { return node_ && J(node_).is_null(); }
bool DataValue::IsBool() const { return node_ && J(node_).is_boolean(); }
bool DataValue::IsNumber() const { return node_ && J(node_).is_number(); }
bool DataValue::IsInteger() const {
  // An unsigned beyond long long cannot be read as one: it counts as a number, not an integer.
  return node_ && (J(node_).is_number_integer() &&
                   (!J(node_).is_number_unsigned() ||
                    J(node_).get<Json::number_unsigned_t>() <= Json::number_unsigned_t(LLONG_MAX)));
}
bool DataValue::IsString() const { return node_ && J(node_).is_string(); }
bool DataValue::IsArray() const { return node_ && J(node_).is_array(); }
bool DataValue::IsObject() const { return node_ && J(node_).is_object(); }

std::string_view DataValue::KindName() const {
  if (!node_) return "nothing";
  switch (J(node_).type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float: return "number";
    case Json::value_t::string: return "string";
    case Json::value_t::array: return "array";
    case Json::value_t::object: return "object";
    default: return "binary";
  }
}

bool DataValue::AsBool() const { return IsBool() && J(node_).get<bool>(); }
double DataValue::AsNumber() const { return IsNumber() ? J(node_).get<double>() : 0.0; }
long long DataValue::AsInteger() const {
  if (IsInteger()) return J(node_).get<long long>();
  if (!IsNumber()) return 0;
  // Truncated like a cast, but a number outside long long (or NaN) saturates instead of being undefined.
  const double d = J(node_).get<double>();
  // The negated test also catches NaN, which is not below 0 and so gives 0, while -1e19 gives
  // LLONG_MIN. Both bounds lie just inside the long long range of about 9.22e18 either way, so the
  // final cast is always defined; 2.9 becomes 2.
  if (!(d > -9.2e18)) return d < 0 ? LLONG_MIN : 0;
  if (d > 9.2e18) return LLONG_MAX;
  return static_cast<long long>(d);
}
std::string DataValue::AsString() const { return IsString() ? J(node_).get<std::string>() : std::string(); }
size_t DataValue::Size() const { return (IsArray() || IsObject()) ? J(node_).size() : 0; }

DataValue DataValue::At(size_t index) const {
  if (!IsArray() || index >= J(node_).size()) return {};
  return DataValue(&J(node_)[index]);
}

DataValue DataValue::Find(std::string_view key) const {
  if (!IsObject()) return {};
  auto it = J(node_).find(key);
  // A member whose value is null is still found: IsNull() is true for it and IsMissing() is false.
  return it == J(node_).end() ? DataValue{} : DataValue(&*it);
}

void DataValue::ForEachMember(const std::function<void(std::string_view, DataValue)>& fn) const {
  if (!IsObject()) return;
  for (auto it = J(node_).begin(); it != J(node_).end(); ++it) fn(it.key(), DataValue(&it.value()));
}

}  // namespace engine
