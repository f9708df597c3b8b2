#pragma once

#include "events/checkpoint_info.h"
#include "events/live_event_data_holder.h"

namespace bw {

enum class RoyalRumbleRewardType { Cross = 0, Superlong = 1 };

inline EnumTable<RoyalRumbleRewardType> EnumEntries(RoyalRumbleRewardType) {
  static constexpr EnumEntry<RoyalRumbleRewardType> NAMES[] = {
      {RoyalRumbleRewardType::Cross, "cross"}, {RoyalRumbleRewardType::Superlong, "superlong"}};
  return NAMES;
}

// Its level is a streak, and its counts are supertiles.
using RoyalRumbleCheckpointInfo = CheckpointInfo<RoyalRumbleRewardType>;

// The royal rumble's record.
struct RoyalRumbleData : LiveEventData {
  static constexpr LiveEventKeys KEYS{.typeId = 2,
                                      .settingsPath = "RoyalRumble",
                                      .scheduleKey = "royal_rumble_data",
                                      .checkpointsKey = "rewards",
                                      .dataKey = "RoyalRumbleData",
                                      .logPrefix = "[RoyalRumble] "};

  const LiveEventKeys& Keys() const override { return KEYS; }
  void SetCheckpointsInfo(const Json& json) override {
    Checkpoints = RoyalRumbleCheckpointInfo::ReadAll(json);
  }

  std::vector<RoyalRumbleCheckpointInfo> Checkpoints;
  // The streak.
  int currentLevel = 0;
  // The streak that the player last saw; -1 in a run that has not been announced. Not stored.
  int previousLevel = 0;

 private:
  void ResetProgress() override {
    currentLevel = 0;
    previousLevel = -1;
  }
  void ReadProgress(const Json& json) override {
    currentLevel = previousLevel = json.GetInt(EVENT_PROGRESS_KEY);
  }
  void WriteProgress(Json& json) const override {
    json.Set(BRIEFING_SHOWN_KEY, EventInfoShowStage).Set(EVENT_PROGRESS_KEY, currentLevel);
  }
};

using RoyalRumbleDataHolder = EventDataHolder<RoyalRumbleData>;

}  // namespace bw
