/*
 * Enters the framework's core managers in the engine's component registry, one Register call per
 * class, each under a text name spelled like the class. Fields and methods are then attached to
 * that entry through member pointers, again with a text name of their own. The strings are
 * independent of the C++ identifiers, so renaming a member in code leaves its registered name
 * unchanged.
 */
#include "framework/core/register_core_components.h"

#include "engine/audio/audio_source.h"
#include "engine/core/component_registry.h"
#include "engine/core/fields.h"
#include "framework/core/data_manager.h"
#include "framework/core/device_display.h"
#include "framework/core/device_manager.h"
#include "framework/core/game_manager.h"
#include "framework/core/ios_install_checker.h"
#include "framework/core/localization_manager.h"
#include "framework/core/preferences_manager.h"
#include "framework/core/sound_manager.h"

namespace framework {

void RegisterFrameworkCoreComponents(engine::ComponentRegistry& registry) {
  registry.Register<PreferencesManager>("PreferencesManager");
  registry.Register<DataManager>("DataManager").Field("requestTimeoutSeconds", &DataManager::requestTimeoutSeconds);
  registry.Register<DeviceManager>("DeviceManager");
  registry.Register<DeviceDisplay>("DeviceDisplay");
  registry.Register<LocalizationManager>("LocalizationManager");
  registry.Register<IOSInstallChecker>("IOSInstallChecker");
  registry.Register<GameManager>("GameManager")
      .Method("OnClickBackButton", &GameManager::OnClickBackButton)
      .Method("CheckNextDay", &GameManager::CheckNextDay);
  // These five are the members that sound_manager.h marks as scene data; the manager's flags, pool
  // and sequence handles are not registered.
  registry.Register<SoundManager>("SoundManager")
      .Field("oneShotAudioSource", &SoundManager::oneShotAudioSource)
      .Field("loopAudioSource", &SoundManager::loopAudioSource)
      .Field("audioClips", &SoundManager::audioClips)
      .Field("audioClipsPaths", &SoundManager::audioClipsPaths)
      .Field("musicAudioSource", &SoundManager::musicAudioSource);
}

}  // namespace framework
