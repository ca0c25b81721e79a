/*
 * Swaps the text lookup, raising the event last so that listeners see the new lookup and
 * generation.
 */
#include "engine/ui/text_catalog.h"

#include <utility>

namespace engine {

void TextCatalog::SetLookup(Lookup lookup) {
  lookup_ = std::move(lookup);
  ++generation_;
  changed_.Invoke();
}

std::optional<std::string> TextCatalog::Find(std::string_view key) const {
  if (!lookup_) return std::nullopt;
  return lookup_(key);
}

}  // namespace engine
