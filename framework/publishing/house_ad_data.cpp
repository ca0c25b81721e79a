#include "framework/publishing/house_ad_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

#include "engine/core/log.h"

namespace framework {
namespace {

constexpr int kEntryColumns = 8;

std::vector<std::string_view> SplitRows(std::string_view text) {
  std::vector<std::string_view> rows;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view row = text.substr(start, end - start);
    if (!row.empty() && row.back() == '\r') row.remove_suffix(1);
    rows.push_back(row);
    start = end + 1;
  }
  return rows;
}

std::vector<std::string_view> SplitCells(std::string_view row) {
  std::vector<std::string_view> cells;
  size_t start = 0;
  for (;;) {
    size_t end = row.find('\t', start);
    if (end == std::string_view::npos) {
      cells.push_back(row.substr(start));
      return cells;
    }
    cells.push_back(row.substr(start, end - start));
    start = end + 1;
  }
}

std::string_view Cell(const std::vector<std::string_view>& cells, size_t i) {
  return i < cells.size() ? cells[i] : std::string_view{};
}

struct ParseCursor {
  const std::vector<std::string_view>& rows;
  size_t next;
};

// Reads entries from the cursor up to the first row whose column 1 is empty (left there).
void ReadList(ParseCursor& at, std::vector<HouseAdNativeData>& out, HouseAdDataFile& file, std::string_view storePrefix,
              const std::function<bool(const std::string&)>& isInstalled, std::string_view source) {
  for (; at.next < at.rows.size(); ++at.next) {
    const std::vector<std::string_view> cells = SplitCells(at.rows[at.next]);
    if (Cell(cells, 1).empty()) return;
    if (cells.size() < kEntryColumns) {
      engine::Log::Warn("{}: row {} has {} of {} columns; skipped", source, at.next + 1, cells.size(), kEntryColumns);
      ++file.skippedRows;
      continue;
    }
    HouseAdNativeData game;
    game.androidPackageName = std::string(cells[1]);
    if (game.androidPackageName.find('.') == std::string::npos)
      game.androidPackageName = std::string(kShortPackagePrefix) + game.androidPackageName;
    game.androidStoreLink = std::string(cells[2]);
    if (game.androidStoreLink.find("http") == std::string::npos)
      game.androidStoreLink = std::string(storePrefix) + game.androidPackageName;
    game.iosPackageName = std::string(cells[3]);
    game.iosStoreLink = std::string(cells[4]);
    game.videoFileName = std::string(cells[5]);
    game.gameName = std::string(cells[6]);
    game.contents = std::string(cells[7]);
    game.installed = isInstalled && isInstalled(game.androidPackageName);
    out.push_back(std::move(game));
  }
}

// Longer names are hashed: a file name may have 255 bytes, and a whole-file write's temporary
// name adds about thirty.
constexpr size_t kMaxPlainNameBytes = 128;

bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name.size() > kMaxPlainNameBytes || name == "." || name == "..") return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
           c == '-';
  });
}

std::string HashName(std::string_view address) {
  // FNV-1a: stable across runs and builds, so a cached video is found again at the next launch.
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : address) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return fmt::format("{:016x}", h);
}

}  // namespace

HouseAdDataFile ParseHouseAdDataFile(std::string_view text, std::string_view storePrefix,
                                     const std::function<bool(const std::string&)>& isInstalled,
                                     std::string_view source) {
  HouseAdDataFile file;
  const std::vector<std::string_view> rows = SplitRows(text);
  file.videoFolderUrl = std::string(Cell(SplitCells(rows[0]), 1));
  ParseCursor at{rows, 2};  // row 1 is the boost list's heading
  ReadList(at, file.boost, file, storePrefix, isInstalled, source);
  ++at.next;  // the normal list's heading
  ReadList(at, file.normal, file, storePrefix, isInstalled, source);
  return file;
}

bool HasGameToShow(const std::vector<HouseAdNativeData>& list) {
  return std::any_of(list.begin(), list.end(), [](const HouseAdNativeData& g) { return !g.installed; });
}

HouseAdChoice ChooseHouseAd(const std::vector<HouseAdNativeData>& list, const HouseAdRotationState& stored,
                            const HouseAdRotationLimits& limits) {
  const int count = static_cast<int>(list.size());
  if (count == 0) return {};
  const bool inRange = stored.index >= 0 && stored.index < count;
  const int limit = stored.clicked ? limits.clickedShowNum : limits.defaultShowNum;
  if (inRange && stored.shown < limit && !list[stored.index].installed) return {stored.index, false};
  // From beyond the list the rotation starts again at the first game.
  int index = inRange ? (stored.index + 1) % count : 0;
  for (int tried = 0; tried < count; ++tried, index = (index + 1) % count)
    if (!list[index].installed) return {index, true};
  return {inRange ? stored.index : 0, true};
}

HouseAdVideoSource HouseAdVideo(const HouseAdNativeData& game, std::string_view videoFolderUrl) {
  HouseAdVideoSource source;
  std::string_view name = game.videoFileName;
  if (game.videoFileName.find("http") != std::string::npos) {
    source.address = game.videoFileName;
    const size_t slash = name.rfind('/');
    if (slash != std::string_view::npos) name.remove_prefix(slash + 1);
  } else {
    source.address = fmt::format("{}/{}", videoFolderUrl, game.videoFileName);
  }
  source.cacheName = IsPlainFileName(name) ? std::string(name) : HashName(source.address);
  return source;
}

}  // namespace framework
