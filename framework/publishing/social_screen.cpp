#include "framework/publishing/social_screen.h"

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/core/game_manager.h"
#include "framework/core/preferences_manager.h"
#include "framework/core/sound_manager.h"
#include "framework/core/single_instance.h"
#include "framework/publishing/publish_manager.h"
#include "framework/world/sprite_atlas_manager.h"
#include "framework/ui/screen_visibility.h"

namespace framework {
SocialScreen* SocialScreen::Instance() { return LiveInstance(instance_); }

int SocialScreen::CharacterId() {
  const SocialScreen* screen = Instance();
  return screen ? screen->characterId : 0;
}

void SocialScreen::Awake() {
  if (!ClaimInstance(instance_, *this)) return;
  if (engine::Button* b = instagramButton.Get()) b->onClick.AddListener(*this, [this] { Take(&PublishManager::OpenInstagramPage); });
  if (engine::Button* b = facebookButton.Get()) b->onClick.AddListener(*this, [this] { Take(&PublishManager::OpenFacebookPage); });
  if (engine::Button* b = twitterButton.Get()) b->onClick.AddListener(*this, [this] { Take(&PublishManager::OpenTwitterPage); });
  if (engine::Button* b = notNowButton.Get()) b->onClick.AddListener(*this, [this] { OnClickBackButton(); });
}

void SocialScreen::Show() {
  if (PreferencesManager::GetCharacterState(characterId) != CharacterState::Lock) {
    PreferencesManager::SetSocial(true);
    return;
  }
  SetScreenShown(Owner(), true);
  if (engine::GameObject* view = takenView.Get()) view->SetActive(false);
  const engine::SpritePtr preview = SpriteAtlasManager::GetCharacterPreview(characterId);
  if (engine::Image* image = characterImage.Get()) image->SetSprite(preview);
  if (engine::Image* image = takenImage.Get()) image->SetSprite(preview);
  takeCharacter = false;
}

void SocialScreen::Take(bool (*openPage)()) {
  // A second tap while the first is being granted grants nothing more.
  if (takeCharacter) return;
  openPage();  // offline it shows the internet caution; the character is given all the same
  TakeAction.Invoke(characterId);
  // The reward is written at the tap, so a run that ends during the wait keeps it.
  takeCharacter = true;
  PreferencesManager::SetSocial(true);
  PreferencesManager::SetCharacterState(characterId, CharacterState::Unlock);
  PreferencesManager::SetSelectedCharacter(characterId);
  if (engine::GameObject* view = takenView.Get()) view->SetActive(true);
  SoundManager::PlayOneShot(SoundType::Ring);
  auto closeLater = [](engine::Ref<SocialScreen> screen) -> engine::Sequence {
    co_await engine::WaitSeconds{kTakeSeconds};
    if (SocialScreen* s = screen.Get()) s->Close();
  };
  // On the game manager, so the wait survives the screen's deactivation; without one, here.
  if (!GameManager::StartStaticRoutine(closeLater(this))) StartSequence(closeLater(this));
}

void SocialScreen::Close() {
  CloseAction.Invoke(takeCharacter);
  SetScreenShown(Owner(), false);
}

void SocialScreen::OnClickBackButton() {
  if (!takeCharacter) Close();
}

}  // namespace framework
