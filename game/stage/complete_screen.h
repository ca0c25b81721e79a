#pragma once
// Shown after a win; its next button loads the stage the win advanced to, and the number of the
// stage just cleared counts up as the screen comes in. Every few wins it shows the house-ad view,
// and after the third win of a day (counted across launches) it asks for a rating, at most once a
// day and only until the player has rated: once the card has been on screen for a moment, never
// over a card the player has not seen yet.
#include "engine/core/ref.h"
#include "game/stage/result_screen.h"

namespace framework {
class HouseAdNative;
class UINumberAnimation;
}

namespace game {

class CompleteScreen final : public ResultScreen {
 public:
  /// Scene data: counts from 1 up to the number of the stage just cleared ("STAGE n CLEAR!") each
  /// time the screen shows; default none.
  engine::Ref<framework::UINumberAnimation> stageCounter;
  /// Scene data: the house-ad view on this screen; default none.
  engine::Ref<framework::HouseAdNative> houseAd;
  /// Scene data: the view shows on every n-th win; default 3.
  int houseAdEvery = 3;
  /// Scene data: the win of a day after which the rating is asked for; default 3.
  int rateAppWinOfDay = 3;
  /// Scene data: real seconds the card shows before the rating is asked for (its slide-in and
  /// count-up, and a moment to read it); a next press before then leaves the question to the
  /// day's next win; default 1.5.
  float rateAppDelay = 1.5f;

  /// Stored: the wins of the day "TodayWinDate" names, and that day as yyyyMMdd.
  static constexpr const char* kTodayWinNumKey = "TodayWinNum";
  static constexpr const char* kTodayWinDateKey = "TodayWinDate";

  /// Called by the screen switch once the screen shows for a win; `wins` counts every win so far.
  void OnWin(int wins);

  void OnEnable() override;

 private:
  /// Today's wins, this one included, counted across launches: a day played in short sessions
  /// (two wins, then one) reaches its third win as one long session does.
  static int CountTodaysWin();
};

}  // namespace game
