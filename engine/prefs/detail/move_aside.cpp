#include "engine/prefs/detail/move_aside.h"

#include <fmt/format.h>

#include <ctime>
#include <system_error>

namespace engine::detail {

namespace {

// Journals first: a run killed half-way must never leave an old journal beside a fresh file.
constexpr const char* kCompanions[] = {"-wal", "-shm", ""};

std::string Stamp(std::chrono::system_clock::time_point now) {
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm utc{};
  gmtime_r(&t, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
  return text;
}

bool AnyExists(const std::filesystem::path& base) {
  std::error_code ec;
  for (const char* companion : kCompanions)
    if (std::filesystem::exists(WithSuffix(base, companion), ec)) return true;
  return false;
}

}  // namespace

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
  return std::filesystem::path(file.string() + std::string(suffix));
}

std::filesystem::path MoveAside(const std::filesystem::path& file, std::chrono::system_clock::time_point now,
                                std::string& error) {
  const std::string stamp = ".corrupt-" + Stamp(now);
  std::filesystem::path target = WithSuffix(file, stamp);
  for (int n = 2; AnyExists(target); ++n) target = WithSuffix(file, fmt::format("{}-{}", stamp, n));

  for (const char* companion : kCompanions) {
    const std::filesystem::path from = WithSuffix(file, companion);
    std::error_code ec;
    if (!std::filesystem::exists(from, ec)) continue;
    std::filesystem::rename(from, WithSuffix(target, companion), ec);
    if (!ec) continue;
    // A journal left beside a fresh file would be replayed into it, so it must go either way.
    std::error_code removeEc;
    if (*companion != '\0' && std::filesystem::remove(from, removeEc)) continue;
    error = fmt::format("cannot move '{}' aside: {}", from.string(), ec.message());
    return {};
  }
  return target;
}

}  // namespace engine::detail
