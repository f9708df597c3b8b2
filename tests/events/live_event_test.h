/*
 * Starts the game at a fixed moment and lets live-event tests win levels, pass time and look at
 * event data. Counts are read back from the saved data, not from the controllers, so they also
 * show that progress was written. Time moves by StayAway within one run of the game, or by QuitFor
 * between two.
 */
#pragma once

#include "../ui/screen_test.h"
#include "app/app_controller.h"
#include "engine/engine.h"
#include "events/flower/flower_event_controller.h"
#include "events/rumble/royal_rumble_controller.h"
#include "events/side_levels/side_levels_controller.h"
#include "progress/crypt_helper.h"
#include "progress/player_prefs_saver.h"

namespace bw {

// A game on a Friday at noon, when all three built-in schedules run.
class LiveEventTest : public ScreenTest {
 protected:
  // Friday noon plus 36 hours is the midnight that begins Sunday; 60 hours reach the one that
  // begins Monday.
  static constexpr int FLOWER_SECONDS_LEFT = 36 * 3600;
  static constexpr int RUMBLE_SECONDS_LEFT = 60 * 3600;

  LiveEventTest() { options.now = DateTime(2027, 1, 8, 12); }

  static FlowerEventController& Flower() { return FlowerEventController::Instance(); }
  static RoyalRumbleController& Rumble() { return RoyalRumbleController::Instance(); }

  static Json Stored(std::string_view key, std::string_view scrambler = "events") {
    Json stored;
    PlayerPrefsSaver::ReadObject(
        key, [&](const Json& json) { stored = json; }, CryptHelper::KeyFromSettings(scrambler));
    return stored;
  }
  int FlowerCount() { return Stored("FlowerEventData").GetInt("levels_completed"); }
  int Streak() { return Stored("RoyalRumbleData").GetInt("event_progress"); }

  // Records a win of the furthest open level, without playing it.
  static void RecordWins(int count) {
    for (int i = 0; i < count; ++i) {
      // Asked again on each pass, because the win just recorded moves the furthest open level on.
      const OpenedLevelData next = UserDataHolder::GetOpenedLevel();
      UserDataHolder::EndBattle({.IsWin = true,
                                 .LevelNumber = next.OpenedLevel,
                                 .Season = next.OpenedSeason,
                                 .Points = 900,
                                 .Stars = 1});
      UserDataHolder::IsNeedUnlockNextSeason(true);
    }
  }

  void StayAway(TimeSpan time) {
    // The clock jumps while the engine is paused, so the game meets the whole absence at once when
    // it resumes.
    game->GetEngine().SetPaused(true);
    game->WallClock().Advance(time);
    game->GetEngine().SetPaused(false);
    game->Settle();
  }

  // The next start is this long after now.
  void QuitFor(TimeSpan time) {
    // Read from the running game's clock, hence before QuitGame.
    options.now = game->WallClock().UtcNow() + time;
    QuitGame();
  }
};

}  // namespace bw
