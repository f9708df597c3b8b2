/*
 * Defines what the flower event remembers: the number of levels won and the checkpoints that pay
 * for them. The record fills in the hooks of LiveEventData for its keys, checkpoints and progress,
 * and the controller reaches it through the holder declared at the end.
 */
#pragma once

#include "events/checkpoint_info.h"
#include "events/live_event_data_holder.h"

namespace bw {

enum class FlowerEventRewardType { Coins = 0, Pitchfork = 1, Plow = 2, Tornado = 3, UnlimMinutes = 4 };

// The parameter has no name because only its type matters: it selects this overload for this enum.
inline EnumTable<FlowerEventRewardType> EnumEntries(FlowerEventRewardType) {
  return CHEST_REWARD_NAMES<FlowerEventRewardType>;
}

// Its level is a number of levels won.
using FlowerEventCheckpointInfo = CheckpointInfo<FlowerEventRewardType>;

// The flower event's record. Its stage is 1 after the briefing, and 2 after the congratulation.
struct FlowerEventData : LiveEventData {
  static constexpr LiveEventKeys KEYS{.typeId = 1,
                                      .settingsPath = "FlowerEvent",
                                      .scheduleKey = "flower_event_data",
                                      .checkpointsKey = "checkpoints",
                                      .dataKey = "FlowerEventData",
                                      .logPrefix = "[FlowerEvent] "};

  const LiveEventKeys& Keys() const override { return KEYS; }
  void SetCheckpointsInfo(const Json& json) override {
    Checkpoints = FlowerEventCheckpointInfo::ReadAll(json);
  }

  int LevelsCompleted = 0;
  // These come from SetCheckpointsInfo; resetting, reading and writing progress leave them alone.
  std::vector<FlowerEventCheckpointInfo> Checkpoints;

 private:
  static constexpr std::string_view LEVELS_COMPLETED_KEY = "levels_completed";

  void ResetProgress() override { LevelsCompleted = 0; }
  void ReadProgress(const Json& json) override { LevelsCompleted = json.GetInt(LEVELS_COMPLETED_KEY); }
  void WriteProgress(Json& json) const override {
    // The inherited briefing stage is saved with the count, under a key of its own.
    json.Set(LEVELS_COMPLETED_KEY, LevelsCompleted).Set(BRIEFING_SHOWN_KEY, EventInfoShowStage);
  }
};

using FlowerEventDataHolder = EventDataHolder<FlowerEventData>;

}  // namespace bw
