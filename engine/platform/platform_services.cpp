/*
 * Picks the machine backend, loads the device profiles and wires the services of a run together.
 * CreatePlatformServices loads the profiles first, where a failure can still be returned, and then
 * hands the resolved facts to the constructor.
 */
#include "engine/platform/platform_services.h"

#include "engine/core/files.h"
#if defined(__EMSCRIPTEN__)
#include "engine/platform/browser/browser_backend.h"
#else
#include "engine/platform/desktop_backend.h"
#endif

namespace engine {
namespace {
// The machine the build runs on answers unless the caller brought its own backend.
std::shared_ptr<PlatformBackend> BackendOf(const PlatformDef& def) {
  if (def.backend) return def.backend;
#if defined(__EMSCRIPTEN__)
  return std::make_shared<BrowserBackend>();
#else
  return std::make_shared<DesktopBackend>();
#endif
}
}  // namespace

// Members initialise in the order the class declares them, so backend, application and device must
// stay ahead of the services that read them. The network probe and the opener hold a raw backend
// pointer, valid because the shared pointer is declared first and so destroyed last.
PlatformServices::PlatformServices(const PlatformDef& def, DeviceFacts facts)
    : backend(BackendOf(def)),
      application(def.application),
      assets(application.AssetsFolder()),
      device(std::move(facts)),
      network(device.network, [machine = backend.get()] { return machine->NetworkUp(); }),
      bridge(device, network),
      clock(LocalClockDef{.start = def.now, .followGameTime = def.headless}),
      random(def.seed),
      urls(UrlOpenerDef{.backend = def.headless ? nullptr : backend.get()}) {
  network.SetWifiEnabled(device.wifiEnabled);
}

Result<std::unique_ptr<PlatformServices>> CreatePlatformServices(const PlatformDef& given) {
  PlatformDef def = given;
  // Stored in the copy so that the constructor's BackendOf returns this same object instead of
  // making a second one.
  def.backend = BackendOf(given);
  const Application probe(def.application);
  DeviceProfile defaults;
  const std::filesystem::path defaultPath = probe.AssetsFolder() / "device" / "default.json";
  if (Files::FileExists(defaultPath)) {
    DeviceProfileResult shipped = LoadDeviceProfile(defaultPath);
    if (!shipped.Ok()) return Failure{shipped.error};
    defaults = std::move(shipped.profile);
  }
  std::optional<DeviceProfile> chosen;
  if (def.deviceProfile) {
    DeviceProfileResult loaded = LoadDeviceProfile(*def.deviceProfile);
    if (!loaded.Ok()) return Failure{loaded.error};
    chosen = std::move(loaded.profile);
  }
  // Reached only once the profiles have loaded; a failed load returns before this.
  probe.CreateFolders();
  DeviceFacts facts = ResolveDeviceFacts(chosen ? &*chosen : nullptr, def.backend->MachineFacts(), defaults);
  return std::make_unique<PlatformServices>(def, std::move(facts));
}

}  // namespace engine
