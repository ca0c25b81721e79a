#pragma once
// Where labels find the texts they name by key (a Text's `key`): one per UI system, filled by the
// game's localisation with one language at a time. While it has no lookup, or the lookup has no
// text for a key, a label keeps its own text.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/action.h"

namespace engine {

class TextCatalog {
 public:
  using Lookup = std::function<std::optional<std::string>(std::string_view key)>;

  /// Replaces where the texts come from (a new language); every label with a key shows its text
  /// anew. Null removes the lookup.
  void SetLookup(Lookup lookup);
  /// The text of `key`; none without a lookup, or when the lookup has none.
  std::optional<std::string> Find(std::string_view key) const;
  /// Counts SetLookup calls, so a label that was away knows its text is stale.
  uint64_t Generation() const { return generation_; }
  /// Raised after each SetLookup.
  Action<>& Changed() { return changed_; }

 private:
  Lookup lookup_;
  uint64_t generation_ = 0;
  Action<> changed_;
};

}  // namespace engine
