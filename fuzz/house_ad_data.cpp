// The house-ad data file (tab-separated, downloaded) from any bytes: entries or skipped rows,
// never a crash, and no video name from it that could leave the cache folder.
#include <cstdint>

#include "framework/publishing/house_ad_data.h"
#include "harness.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLogs();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto installed = [](const std::string& package) { return package.size() % 2 == 0; };
  const framework::HouseAdDataFile file =
      framework::ParseHouseAdDataFile(fuzz::Text(data, size), "https://store.example/", installed, "fuzz.tsv");
  (void)framework::HasGameToShow(file.boost);
  (void)framework::HasGameToShow(file.normal);
  for (const auto* list : {&file.boost, &file.normal})
    for (const framework::HouseAdNativeData& game : *list) {
      const std::string name = framework::HouseAdVideo(game, file.videoFolderUrl).cacheName;
      if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos)
        __builtin_trap();
    }
  return 0;
}
