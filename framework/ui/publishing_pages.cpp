/*
 * Forwards each page request to a function pointer held in one process-wide table. Install fills
 * the table; until then the entries are null, and a request logs a warning instead of calling
 * through null.
 */
#include "framework/ui/publishing_pages.h"

#include "engine/core/log.h"

namespace framework {

namespace {

PublishingPages installed;  // process-wide: set once by the framework's registration

// Passes on the opener's own result, so false can mean offline as well as not installed.
bool OpenSocial(bool (*open)(), const char* page) {
  if (open) return open();
  engine::Log::Warn("no {} page to open: framework/publishing is not registered", page);
  return false;
}

void OpenPage(void (*open)(), const char* page) {
  if (open)
    open();
  else
    engine::Log::Warn("no {} page to open: framework/publishing is not registered", page);
}

}  // namespace

// Copies the whole struct, so the caller's table need not outlive the call, and entries left null
// there clear earlier ones.
void PublishingPages::Install(const PublishingPages& pages) { installed = pages; }

void PublishingPages::OpenProductPage() { OpenPage(installed.openProductPage, "product"); }
void PublishingPages::OpenPolicyPage() { OpenPage(installed.openPolicyPage, "privacy"); }

bool PublishingPages::OpenFacebookPage() { return OpenSocial(installed.openFacebookPage, "Facebook"); }
bool PublishingPages::OpenInstagramPage() { return OpenSocial(installed.openInstagramPage, "Instagram"); }
bool PublishingPages::OpenTwitterPage() { return OpenSocial(installed.openTwitterPage, "Twitter"); }

BaseScreen* PublishingPages::SocialScreen() { return installed.socialScreen ? installed.socialScreen() : nullptr; }

}  // namespace framework
