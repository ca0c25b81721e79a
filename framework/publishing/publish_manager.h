#pragma once
// The game's publishing settings (release date, the content server and its folders, the store
// pages) and the maker's outside pages. Pages that need a network show the internet-caution
// dialog when the device is offline. One per application; its operations are class-level.
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/run_static.h"
#include "engine/platform/date_time.h"
#include "framework/core/preferences_manager.h"

namespace framework {

class PublishManager final : public engine::Component {
 public:
  // Fixed pages of the maker (ours to choose).
  static constexpr const char* AndroidDeveloperStore = "https://play.google.com/store/apps/developer?id=Prank+Pose+Team";
  static constexpr const char* IosDeveloperStore = "https://apps.apple.com/developer/prank-pose-team/id1700000000";
  static constexpr const char* FacebookPage = "https://www.facebook.com/prankposegame";
  static constexpr const char* InstagramPage = "https://www.instagram.com/prankposegame";
  static constexpr const char* TwitterPage = "https://twitter.com/prankposegame";
  static constexpr const char* PolicyPage = "https://prankpose.example.com/privacy";
  /// The package id is appended.
  static constexpr const char* AndroidStorePrefix = "https://play.google.com/store/apps/details?id=";
  static constexpr const char* IosStorePrefix = "https://apps.apple.com/app/";
  /// Used when the configured release date is no date, or no publishing manager exists yet.
  static constexpr engine::DateTime kFallbackReleaseDate = PreferencesManager::kFallbackReleaseDate;

  // [scene data]
  int releaseYear = 2026;   ///< default 2026
  int releaseMonth = 1;     ///< 1..12, default 1
  int releaseDay = 1;       ///< 1..days of the month, default 1
  int releaseHour = 0;      ///< 0..23, default 0
  std::string domain;       ///< scheme and host of the content server, no trailing slash; default empty
  std::string controllerFolder;    ///< folder of the house-ad files on that server; default empty
  std::string gameFolder;          ///< a further folder for this game; default empty
  std::string androidProductPage;  ///< this game's Android store page; default empty
  std::string iosProductPage;      ///< this game's iOS store page (nothing here opens it); default empty
  /// The privacy page that the consent question links to; default PolicyPage.
  std::string privacyPage = PolicyPage;

  // [run-time state]
  /// The release fields as a date (minutes and seconds 0), set at creation.
  engine::DateTime releaseDate = kFallbackReleaseDate;

  static PublishManager* Instance();

  /// The instance's `domain`, which the run's content server (`--server`,
  /// Application::ContentServer) replaces when it has one; without an instance, that server.
  static std::string Domain();
  static std::string ControllerFolder();
  static std::string GameFolder();
  /// The instance's release date; without an instance, an error (once) and kFallbackReleaseDate.
  static engine::DateTime ReleaseDate();

  // [pages] opening hands the address to the system's browser or store application.
  /// This game's Android store page, also offline.
  static void OpenProductPage();
  /// The maker's Android developer page, also offline.
  static void OpenDeveloperStore();
  /// Online: opens the page and returns true; offline: shows the internet-caution dialog and
  /// returns false.
  static bool OpenFacebookPage();
  static bool OpenInstagramPage();
  static bool OpenTwitterPage();
  /// The instance's privacy page (PolicyPage without an instance), as the social pages open, without
  /// a result.
  static void OpenPolicyPage();

  void Awake() override;

 private:
  static inline engine::RunStatic<engine::Ref<PublishManager>> instance_;
  static inline engine::RunStatic<bool> missingReported_{false};
};

}  // namespace framework
