#pragma once
// Which entries of a name list are used up, kept under one preference key as decimal indices
// joined by single commas in the order they were used ("" means none). The preferences store and
// the name generator keep their lists this way, over the same keys.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

class UsedNameList {
 public:
  explicit UsedNameList(std::string key) : key_(std::move(key)) {}

  const std::string& Key() const { return key_; }
  /// Indices 0..count-1 not used yet, in ascending order, built from the key on first use (each
  /// stored occurrence uses one index). Once every name is used, the key is cleared and the list
  /// refilled. A list of no names leaves the key alone.
  const std::vector<int>& Unused(int count);
  /// Takes `index` off the unused list and appends it to the key.
  void AddUsed(int index, int count);
  /// Forgets the in-memory list; the next Unused builds it from the key again.
  void Reset() { unused_.reset(); }

  /// "2,0,1" -> {2, 0, 1}; "" -> {}. Pieces that are no decimal int are skipped.
  static std::vector<int> Parse(std::string_view text);

 private:
  std::string key_;
  std::optional<std::vector<int>> unused_;
  int count_ = 0;
};

}  // namespace framework
