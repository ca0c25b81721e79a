#pragma once
// Shown after a win; its next button loads the stage the win advanced to, and the number of the
// stage just cleared counts up as the screen comes in. Every few wins it shows the house-ad view,
// and after the third win of a day in a run it asks for a rating, at most once a day and only
// until the player has rated: once the card has been on screen for a moment, never over a card
// the player has not seen yet.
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

  /// Called by the screen switch once the screen shows for a win; `wins` counts every win so far.
  void OnWin(int wins);

  /// Clears today's win count at the end of a run.
  static void ResetStatics();

  void OnEnable() override;

 private:
  /// Today's wins in this run, this one included. Kept in memory: "TodayRateApp" already says
  /// whether today's question was asked, so a count lost with the run never asks twice a day.
  static int CountTodaysWin();
  static inline int todayWins_ = 0;
  static inline int todayWinsDate_ = 0;  ///< "yyyyMMdd" as a number
};

}  // namespace game
