/*
 * Registers the windows of the flower, rumble and side-level events, and the looks that level
 * windows take on while events run. Each sample is a closure that runs only when it is opened, and
 * it gets its window already shown. Where a window shows time left, a fixed time is passed in or
 * sent through the event controller's tick.
 */
#include "engine/scene/node.h"
#include "events/flower/flower_event_gui_controller.h"
#include "events/flower/flower_event_info_window.h"
#include "events/flower/flower_event_reward_window.h"
#include "events/rumble/royal_rumble_controller.h"
#include "events/rumble/royal_rumble_icon.h"
#include "events/rumble/royal_rumble_info.h"
#include "events/rumble/royal_rumble_reward_window.h"
#include "events/side_levels/side_levels_briefing_window.h"
#include "events/side_levels/side_levels_controller.h"
#include "events/side_levels/side_levels_win_window.h"
#include "field/field_controller.h"
#include "harness/window_samples.h"
#include "level/windows/end_moves_window.h"
#include "progress/end_battle_result.h"

namespace bw {
namespace {

// 2 days, 6 hours, 2 minutes and 9 seconds, so that no part of the time is zero.
constexpr TimeSpan TIME_LEFT = TimeSpan::FromSeconds(194'529);

// One two-star win, shared by the level's win window and that of the side levels.
EndBattleResult SampleWin() {
  EndBattleResult result;
  result.levelWinData = LevelEndData{.IsWin = true, .Points = 31400, .Stars = 2};
  return result;
}

void AddFlowerSamples(WindowSamples& samples) {
  for (const int stage : {0, 1}) {
    samples.Add<FlowerEventInfoWindow>(WindowType::FlowerEventBriefing,
                                       [=](auto& window) { window.Init(stage); });
  }
  // The first chest is shut, and all four follow open.
  samples.Add<FlowerEventRewardWindow>(WindowType::FlowerEventReward, [](auto& window) { window.Init(0); });
  // These are samples 1 to 4, after the shut chest at 0. Init picks the chest, and then the
  // button's handler is called directly, with no tap.
  for (const int chest : {0, 1, 2, 3}) {
    samples.Add<FlowerEventRewardWindow>(WindowType::FlowerEventReward, [=](auto& window) {
      window.Init(chest);
      window.OnOpenChestButtonClick();
    });
  }
}

// The level's own windows, as they look while the events run.
void AddLevelWindowSamples(WindowSamples& samples) {
  // The plain look needs an entry of its own, because a kind with any sample is no longer simply
  // shown.
  samples.Add<BaseWindow>(WindowType::LevelStart, [](auto&) {});
  samples.Add<BaseWindow>(WindowType::LevelStart, [](BaseWindow& window) {
    // Relies on both components being found from the window's node.
    window.GetNode().FindComponent<FlowerEventGUIController>()->Show(5, TIME_LEFT, false);
    window.GetNode().FindComponent<RoyalRumbleIcon>()->Show(2);
  });
  samples.Add<WinLevelWindow>(WindowType::WinLevel, [](WinLevelWindow& window) {
    window.Init(SampleWin());
    window.GetNode().FindComponent<FlowerEventGUIController>()->Show(14, TimeSpan::FromMinutes(325), true);
  });
  // Comes after the samples that the level samples add for this kind, so it has the highest
  // number. It passes no goals.
  samples.Add<EndMovesWindow>(WindowType::EndMoves, [](EndMovesWindow& window) {
    window.Init(GameConstants::ADDITIONAL_MOVES_INFO[0], {}, nullptr);
    window.SetMotivationMode(true);
  });
}

void AddRumbleSamples(WindowSamples& samples) {
  for (const int streak : {0, 2, 3}) {
    samples.Add<RoyalRumbleInfo>(WindowType::RoyalRumbleInfo, [=](auto& window) {
      window.Init(streak, true);
      // Raised on the shared controller, so it reaches everything that listens there, not this
      // window alone.
      RoyalRumbleController::Instance().OnTimerTick.Raise(TIME_LEFT);
    });
  }
  // Over a level it plays through. Anywhere else there is no field to give prizes to, and the chest waits.
  for (const int streak : {1, 2, 3}) {
    // Samples are numbered from 0, so a streak of 1 is sample 0.
    samples.Add<RoyalRumbleRewardWindow>(WindowType::RoyalRumbleReward, [=](auto& window) {
      // Looked up as the sample opens, not as it is registered, so the field of that moment
      // decides.
      FieldController* field = FieldController::Instance();
      field ? window.Init(*field, streak) : window.SetGrade(streak);
    });
  }
}

}  // namespace

void AddEventSamples(WindowSamples& samples) {
  AddFlowerSamples(samples);
  AddLevelWindowSamples(samples);
  AddRumbleSamples(samples);
  samples.Add<SideLevelsBriefingWindow>(WindowType::SideLevelsBriefing, [](auto&) {
    // Nothing is set on the window itself; the time goes out through the controller's tick.
    SideLevelsController::Instance().OnTimerTick.Raise(TIME_LEFT);
  });
  samples.Add<SideLevelsWinWindow>(WindowType::SideLevelsWin, [](auto& window) { window.Init(SampleWin()); });
}

}  // namespace bw
