#pragma once

#include "progress/user_data.h"
#include "ui/screen_test.h"

namespace bw {

// A test that buys things as a player does.
class ShopTest : public ScreenTest {
 protected:
  static int Coins() { return UserDataHolder::GetCoins(); }
  static void LoseAllLives() {
    for (int lives = UserDataHolder::GetLives(); lives > 0; --lives) UserDataHolder::StartBattle();
  }

  bool Shows(std::string_view text) const { return std::ranges::count(game->Texts(), text) > 0; }
  bool Offers(std::string_view button) const { return std::ranges::count(game->Buttons(), button) > 0; }

  void CloseAll() {
    game->Settle();
    while (!Windows().empty()) Press("Close");
  }

  void RestartAfter(TimeSpan absence) {
    options.now = game->WallClock().UtcNow() + absence;
    StartGame();
  }

  // Long enough for the once-a-second tick to come twice.
  void Tick() {
    game->Wait(2.1f);
    game->Settle();
  }
};

}  // namespace bw
