#pragma once
// A reward for a visit: one character given in return for opening one of the maker's social
// pages. Declining or backing out closes it; while the character is being taken, both are ignored,
// and a confirmation shows the character just won (with a chime) until the screen closes.
#include "engine/core/action.h"
#include "engine/core/ref.h"
#include "engine/core/run_static.h"
#include "framework/ui/base_screen.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace framework {

class SocialScreen final : public BaseScreen {
 public:
  /// Game seconds between the tap and the screen closing.
  static constexpr float kTakeSeconds = 2.0f;

  // [scene data]
  int characterId = 1;                         ///< the character offered; default 1
  engine::Ref<engine::Image> characterImage;   ///< shows the offered character; default none
  engine::Ref<engine::Button> instagramButton;  ///< default none
  engine::Ref<engine::Button> facebookButton;   ///< default none
  engine::Ref<engine::Button> twitterButton;    ///< default none
  engine::Ref<engine::Button> notNowButton;     ///< declines; default none
  /// Shown over the offer from the tap until the screen closes: the character is yours; default none.
  engine::Ref<engine::GameObject> takenView;
  /// Shows the character won in the confirmation; default none.
  engine::Ref<engine::Image> takenImage;

  // [run-time state]
  bool takeCharacter = false;      ///< set at the tap, cleared on each show
  engine::Action<int> TakeAction;  ///< run with `characterId` when the player takes it
  engine::Action<bool> CloseAction;  ///< run with `takeCharacter` when the screen closes

  static SocialScreen* Instance();
  /// The live screen's `characterId`; 0 without one.
  static int CharacterId();

  void Init() override {}
  /// Offers the character, unless the player has it already (then only "Social" is set).
  void Show() override;
  /// Closes unless the character is being taken.
  void OnClickBackButton() override;

  void Awake() override;

 private:
  static inline engine::RunStatic<engine::Ref<SocialScreen>> instance_;
  void Take(bool (*openPage)());
  void Close();
};

}  // namespace framework
