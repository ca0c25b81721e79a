#pragma once
// Internal to engine/prefs (and its tests): keeps a broken store for inspection instead of deleting it.
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine::detail {

/// `file` with `suffix` added to its name: the store's companions ("-wal", "-shm").
std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix);

/// Renames `file` and its "-wal"/"-shm" companions to "<file>.corrupt-YYYYMMDD-HHMMSS" (UTC; "-2",
/// "-3"... when that name is taken). Returns the new path of the main file, or an empty path with
/// `error` set when the store could not be cleared away (a fresh store must not be made then).
std::filesystem::path MoveAside(const std::filesystem::path& file, std::chrono::system_clock::time_point now,
                                std::string& error);

}  // namespace engine::detail
