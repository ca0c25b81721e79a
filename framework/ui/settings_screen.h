#pragma once
// The settings panel: a sound toggle, the language row (its label names the language spoken; it
// opens the host's LanguageScreen), the privacy row (the consent question again), three
// social-page buttons and the social reward offer, closed by its back button, by the device back
// key through its host, or by a tap on its background object named "Blind".
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/sprite.h"
#include "framework/ui/base_screen.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace framework {

class SettingsScreen final : public BaseScreen {
 public:
  /// Scene data, each default none.
  engine::Ref<engine::Button> BackButton;
  engine::Ref<engine::Button> SoundButton;
  engine::Ref<engine::Image> SoundImage;
  engine::SpritePtr SoundOn;
  engine::SpritePtr SoundOff;
  engine::Ref<engine::Button> FacebookButton;
  engine::Ref<engine::Button> InstagramButton;
  engine::Ref<engine::Button> TwitterButton;
  /// Closes the panel and opens the social screen's offer.
  engine::Ref<engine::Button> SocialButton;
  /// Asks the consent question again, over the panel.
  engine::Ref<engine::Button> PrivacyButton;
  /// Opens the language picker of the panel's host; its label says "settings.language" with the
  /// spoken language's own name.
  engine::Ref<engine::Button> LanguageButton;
  engine::Ref<engine::Text> LanguageLabel;

  /// The hits of the last tap, topmost first.
  std::vector<engine::RaycastResult> touchResults;

  void Init() override {}
  /// Shows the panel; its sound icon shows the stored switch whenever the panel opens.
  void Show() override;
  void OnClickBackButton() override;
  /// Turns the stored sound switch over and shows its icon.
  void OnClickSoundButton();
  void OnClickFacebookButton();
  void OnClickInstagramButton();
  void OnClickTwitterButton();
  void OnClickSocialButton();
  void OnClickPrivacyButton();
  void OnClickLanguageButton();

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void ShowSoundIcon(bool on);
  void ShowLanguage();

  bool pointerWasDown_ = false;
};

}  // namespace framework
