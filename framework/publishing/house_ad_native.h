#pragma once
// The house-ad view: the promoted game's looping video with its name; a tap opens its store page.
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "engine/math/vector2.h"

namespace engine {
class Button;
class RawImage;
class Text;
class VideoPlayer;
}  // namespace engine

namespace framework {

class HouseAdNative final : public engine::Component {
 public:
  // [scene data]
  engine::Ref<engine::GameObject> ad;               ///< holds the video; default none
  engine::Ref<engine::GameObject> noAd;             ///< the no-ad state; a tap is ignored while it shows; default none
  engine::Ref<engine::Button> button;               ///< the tap area; default none
  engine::Ref<engine::Text> gameName;               ///< the game's name; default none
  engine::Ref<engine::VideoPlayer> video;           ///< on an object with a layout rect; default none
  engine::Ref<engine::RawImage> image;              ///< not used; default none
  engine::Ref<engine::GameObject> loadingImage;     ///< shown while loading; default none
  engine::Ref<engine::GameObject> commingSoonText;  ///< only ever hidden; default none

  // [run-time state]
  engine::Vector2 initVideoPos;  ///< the video rect's anchored position at creation
  float initVideoScale = 1.0f;   ///< the video's local x scale at creation
  std::string storeLink;
  bool haveToLoad = true;
  int contentsIndex = 0;
  engine::SequenceHandle playVideoRoutine;

  void Init();
  void ShowAd();
  void OnClickButton();

  void Awake() override;

 private:
  engine::Sequence PlayVideo();
  void ShowNoAd();
};

}  // namespace framework
