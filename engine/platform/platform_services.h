#pragma once
// The platform services of one run, built together from the command line's choices. The run owns
// them (a system of its runtime, made first and ended last: engine/setup/run.h); class-level code
// reaches them through the current run (framework::RunServices).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/result.h"
#include "engine/platform/application.h"
#include "engine/platform/back_key.h"
#include "engine/platform/date_time.h"
#include "engine/platform/device_bridge.h"
#include "engine/platform/device_facts.h"
#include "engine/platform/local_clock.h"
#include "engine/platform/network_reachability.h"
#include "engine/platform/packaged_assets.h"
#include "engine/platform/platform_backend.h"
#include "engine/platform/random_source.h"
#include "engine/platform/url_opener.h"

namespace engine {

struct PlatformDef {
  ApplicationDef application{};
  /// `--device-profile`; default none: the machine's facts over the shipped default profile.
  std::optional<std::filesystem::path> deviceProfile{};
  /// `--seed`; default 1.
  uint64_t seed = 1;
  /// `--now`; default none: the machine's local time.
  std::optional<DateTime> now{};
  /// `--headless`: the clock follows game time and addresses are only traced; default false.
  bool headless = false;
  /// The machine's side (its facts, its network, opening addresses); default null: the build's
  /// own machine (DesktopBackend with xdg-open; BrowserBackend in the browser build).
  std::shared_ptr<PlatformBackend> backend{};
};

class PlatformServices {
 public:
  /// The machine's side; first, so that the services below may use it.
  std::shared_ptr<PlatformBackend> backend;
  Application application;
  PackagedAssets assets;
  DeviceFacts device;
  NetworkReachability network;
  DeviceBridge bridge;
  LocalClock clock;
  RandomSource random;
  UrlOpener urls;
  BackKey backKey;

  PlatformServices(const PlatformDef& def, DeviceFacts facts);
};

/// Reads the device profiles (the chosen one, then `<assets>/device/default.json`), creates the
/// data and cache folders and builds the services. The error names the device profile's file and
/// field.
Result<std::unique_ptr<PlatformServices>> CreatePlatformServices(const PlatformDef& def);

}  // namespace engine
