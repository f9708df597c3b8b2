#pragma once

#include <string_view>

#include "events/live_event_controller.h"
#include "events/rumble/royal_rumble_data.h"

namespace bw {

// The lucky horseshoe: new levels won in a row build a streak, which starts every new level with supertiles.
class RoyalRumbleController : public LiveEventController {
 public:
  static constexpr int MAX_LEVEL = 3;

  RoyalRumbleController() : LiveEventController(_dataHolder) {}
  static RoyalRumbleController& Instance() { return *_instance; }
  // Empty without a streak.
  static std::string_view GetChestSpriteName(int level);
  // Only a level that has never been won is.
  static bool IsLevelSuitableForEvent(int season, int level);

  bool IsEventAvailable() const override;
  void TryToOpenEventInfoWindow() override;
  int GetCurrentLevel() const { return _dataHolder.Data.currentLevel; }
  // The supertiles that a streak pays; none when it has no checkpoint.
  OrderedMap<RoyalRumbleRewardType, int> GetRewards(int level) const;

  // Whether the application's current level counts for the event.
  bool AppliesToCurrentLevel() const;
  // The streak that the current level starts with, or 0.
  int GetRewardLevel() const { return AppliesToCurrentLevel() ? GetCurrentLevel() : 0; }

  void IncreaseLevel();
  // Any level was lost or left, a replay too. Does nothing unless the event runs.
  void ResetProgress();
  void ResetPreviousValue() { MoveTo(GetCurrentLevel()); }

 private:
  void OnCreate() override { _instance = this; }
  void OnFirstMapWin() override { IncreaseLevel(); }
  void MoveTo(int level);

  static inline Ref<RoyalRumbleController> _instance;

  RoyalRumbleDataHolder _dataHolder;
};

}  // namespace bw
