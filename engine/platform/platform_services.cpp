#include "engine/platform/platform_services.h"

#include "engine/core/files.h"

namespace engine {

PlatformServices::PlatformServices(const PlatformDef& def, DeviceFacts facts)
    : application(def.application),
      assets(application.AssetsFolder()),
      device(std::move(facts)),
      network(device.network),
      bridge(device, network),
      clock(LocalClockDef{.start = def.now, .followGameTime = def.headless}),
      random(def.seed),
      urls(UrlOpenerDef{.program = def.headless ? std::string() : def.urlOpener}) {
  network.SetWifiEnabled(device.wifiEnabled);
}

Result<std::unique_ptr<PlatformServices>> CreatePlatformServices(const PlatformDef& def) {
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
  probe.CreateFolders();
  DeviceFacts facts = ResolveDeviceFacts(chosen ? &*chosen : nullptr, MachineDeviceFacts(), defaults);
  return std::make_unique<PlatformServices>(def, std::move(facts));
}

}  // namespace engine
