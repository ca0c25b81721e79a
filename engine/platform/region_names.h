#pragma once
// English names of the world's regions by their two-letter codes (ISO 3166-1), the region data
// behind a locale's country name.
#include <optional>
#include <span>
#include <string_view>

namespace engine {

struct RegionName {
  std::string_view code;  ///< "KR"
  std::string_view englishName;  ///< "South Korea"
};

/// Every region, sorted by code.
std::span<const RegionName> AllRegions();
/// The English name for an upper-case two-letter code; none for an empty or unknown code.
std::optional<std::string_view> RegionEnglishName(std::string_view code);

}  // namespace engine
