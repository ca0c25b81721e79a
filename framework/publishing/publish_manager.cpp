/*
 * Holds the publishing settings of the one claimed instance and answers class-level calls from it,
 * with fallbacks while there is none. Awake settles the content server and the release date, and
 * the getters then only read them. The store pages go straight to the system, while the social and
 * policy pages pass OpenOnline's network check first.
 */
#include "framework/publishing/publish_manager.h"

#include "engine/core/log.h"
#include "engine/platform/platform_services.h"
#include "framework/core/run_services.h"
#include "framework/core/single_instance.h"
#include "framework/ui/common_ui.h"

namespace framework {

PublishManager* PublishManager::Instance() { return LiveInstance(instance_); }

namespace {
// The run's `--server`, or empty.
std::string ContentServer() {
  const engine::PlatformServices* platform = RunServices::Platform();
  return platform ? platform->application.ContentServer() : std::string();
}
}  // namespace

void PublishManager::Awake() {
  // A component that cannot claim the place leaves here, with its domain and release date
  // untouched.
  if (!ClaimInstance(instance_, *this)) return;
  // Merged into the field once, so Domain can return it without asking for the run's server again.
  if (std::string server = ContentServer(); !server.empty()) domain = std::move(server);
  // Make gives no value when the fields form no date, such as day 30 of month 2.
  if (std::optional<engine::DateTime> date = engine::DateTime::Make(releaseYear, releaseMonth, releaseDay, releaseHour)) {
    releaseDate = *date;
  } else {
    // Every stored date of the preferences defaults to this one: a wrong setting must not make
    // them unreadable.
    engine::Log::Error("PublishManager on '{}': release {}-{}-{} hour {} is no date; using {}", Name(), releaseYear,
                       releaseMonth, releaseDay, releaseHour, engine::FormatDateTime(kFallbackReleaseDate, "yyyy-MM-dd"));
    releaseDate = kFallbackReleaseDate;
  }
}

std::string PublishManager::Domain() {
  const PublishManager* p = Instance();
  return p ? p->domain : ContentServer();
}

std::string PublishManager::ControllerFolder() {
  const PublishManager* p = Instance();
  return p ? p->controllerFolder : std::string();
}

std::string PublishManager::GameFolder() {
  const PublishManager* p = Instance();
  return p ? p->gameFolder : std::string();
}

engine::DateTime PublishManager::ReleaseDate() {
  if (const PublishManager* p = Instance()) return p->releaseDate;
  // Callers may ask many times before an instance exists; the flag keeps the log to one error.
  if (!missingReported_) {
    missingReported_ = true;
    engine::Log::Error("no PublishManager in the scene yet: stored dates default to {}",
                       engine::FormatDateTime(kFallbackReleaseDate, "yyyy-MM-dd"));
  }
  return kFallbackReleaseDate;
}

void PublishManager::OpenProductPage() {
  const PublishManager* p = Instance();
  if (!p || p->androidProductPage.empty()) {
    engine::Log::Warn("no product page is configured: nothing to open");
    return;
  }
  RunServices::OpenUrl(p->androidProductPage);
}

void PublishManager::OpenDeveloperStore() { RunServices::OpenUrl(AndroidDeveloperStore); }

namespace {

// True means the address was handed over, not that the page appeared.
bool OpenOnline(std::string_view url) {
  if (!RunServices::InternetReachable()) {
    CommonUI::ShowInternetCautionScreen();
    return false;
  }
  RunServices::OpenUrl(url);
  return true;
}

}  // namespace

bool PublishManager::OpenFacebookPage() { return OpenOnline(FacebookPage); }
bool PublishManager::OpenInstagramPage() { return OpenOnline(InstagramPage); }
bool PublishManager::OpenTwitterPage() { return OpenOnline(TwitterPage); }
void PublishManager::OpenPolicyPage() {
  const PublishManager* p = Instance();
  // An empty privacy page also falls back to PolicyPage. The view refers to the instance's own
  // string, which outlives this call.
  OpenOnline(p && !p->privacyPage.empty() ? std::string_view(p->privacyPage) : std::string_view(PolicyPage));
}

}  // namespace framework
