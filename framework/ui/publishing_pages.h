#pragma once
// The outside pages and the social offer that this folder's screens open: the force-update
// dialog's store page, the consent dialog's privacy page, the settings panel's three social pages
// and its social screen. All of them
// belong to framework/publishing, a folder above this one, which installs them when it registers
// (wiring for the process, like a component's registration, not state of a run).
namespace framework {

class BaseScreen;

struct PublishingPages {
  /// This game's store page, also offline.
  void (*openProductPage)() = nullptr;
  /// The privacy page; offline it shows the internet caution.
  void (*openPolicyPage)() = nullptr;
  /// Each opens its page and returns true; offline it shows the internet caution and returns false.
  bool (*openFacebookPage)() = nullptr;
  bool (*openInstagramPage)() = nullptr;
  bool (*openTwitterPage)() = nullptr;
  /// The live social screen, or null.
  BaseScreen* (*socialScreen)() = nullptr;

  /// Replaces what is installed; a null entry opens nothing.
  static void Install(const PublishingPages& pages);

  // What the screens call: each forwards to the installed entry. Without one a page opens nothing
  // (a warning names it, and a social page reports false) and there is no social screen.
  static void OpenProductPage();
  static void OpenPolicyPage();
  static bool OpenFacebookPage();
  static bool OpenInstagramPage();
  static bool OpenTwitterPage();
  static BaseScreen* SocialScreen();
};

}  // namespace framework
