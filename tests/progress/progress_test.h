/*
 * Gives the progress tests a player whose data is loaded through UserDataHolder, with short ways
 * to restart, pass time and win.
 */
#pragma once

#include <gmock/gmock.h>

#include "progress/user_data.h"
#include "progress/user_data_holder.h"
#include "support/game_test.h"

namespace bw {

// A new player with the progress loaded, and nothing else running.
class ProgressTest : public GameTest {
 protected:
  using Holder = UserDataHolder;

  ProgressTest() { Start(); }

  void Start() {
    StartEngine();
    Holder::LoadOptions();
    Holder::LoadUserData();
  }

  void RestartAfter(TimeSpan away = {}) {
    // The clock is read before Start, which begins the next run from options.now; time thus
    // carries on across restarts.
    options.now = game->WallClock().UtcNow() + away;
    Start();
  }

  void Pass(double seconds) { game->WallClock().Advance(TimeSpan::FromSeconds(seconds)); }

  static EndBattleResult Win(int season, int level, int points = 1000, int stars = 3) {
    return Holder::EndBattle(
        {.IsWin = true, .LevelNumber = level, .Season = season, .Points = points, .Stars = stars});
  }
};

}  // namespace bw
