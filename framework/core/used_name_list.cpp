#include "framework/core/used_name_list.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"

namespace framework {

std::vector<int> UsedNameList::Parse(std::string_view text) {
  std::vector<int> out;
  size_t skipped = 0;
  while (!text.empty()) {
    const size_t comma = text.find(',');
    const std::string_view piece = text.substr(0, comma);
    int value = 0;
    const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    if (ec == std::errc{} && end == piece.data() + piece.size() && !piece.empty())
      out.push_back(value);
    else
      ++skipped;
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
    if (text.empty()) ++skipped;  // a trailing comma
  }
  if (skipped) engine::Log::Warn("used-name list: skipped {} piece(s) that are no index", skipped);
  return out;
}

const std::vector<int>& UsedNameList::Unused(int count) {
  count = std::max(count, 0);
  if (unused_ && count_ != count) unused_.reset();
  if (!unused_) {
    count_ = count;
    std::vector<int> used = Parse(engine::Prefs::GetString(key_, ""));
    std::vector<int>& unused = unused_.emplace();
    for (int i = 0; i < count; ++i) {
      if (auto it = std::find(used.begin(), used.end(), i); it != used.end())
        used.erase(it);
      else
        unused.push_back(i);
    }
  }
  // Also on first use: a previous run may have used the last name. With no names at all nothing
  // is "all used": clearing the key then would drop another list's record kept under the same key.
  if (unused_->empty() && count > 0) {
    engine::Prefs::SetString(key_, "");
    for (int i = 0; i < count; ++i) unused_->push_back(i);
  }
  return *unused_;
}

void UsedNameList::AddUsed(int index, int count) {
  Unused(count);
  if (auto it = std::find(unused_->begin(), unused_->end(), index); it != unused_->end()) unused_->erase(it);
  const std::string stored = engine::Prefs::GetString(key_, "");
  engine::Prefs::SetString(key_, stored.empty() ? std::to_string(index) : stored + "," + std::to_string(index));
}

}  // namespace framework
