/*
 * Defines what the side levels' record holds and how it is reset, read and written as JSON.
 * Checkpoints come in through SetCheckpointsInfo, while the private overrides deal with the
 * player's progress and do not touch them.
 */
#pragma once

#include "events/checkpoint_info.h"
#include "events/live_event_data_holder.h"

namespace bw {

enum class SideLevelsRewardType { UnlimMinutes = 0, Coins = 1, Pitchfork = 2, Plow = 3, Tornado = 4 };

// The argument only selects the overload by its type, and its value is not used.
inline EnumTable<SideLevelsRewardType> EnumEntries(SideLevelsRewardType) {
  return CHEST_REWARD_NAMES<SideLevelsRewardType>;
}

// Its level is a side level's number.
using SideLevelsCheckpointInfo = CheckpointInfo<SideLevelsRewardType>;

// The side levels' record. Its stage is 1 once the briefing has been closed.
struct SideLevelsData : LiveEventData {
  // Designated initialisers must keep the order in which LiveEventKeys declares its fields.
  static constexpr LiveEventKeys KEYS{.typeId = 3,
                                      .settingsPath = "SideLevels",
                                      .scheduleKey = "side_levels_data",
                                      .checkpointsKey = "checkpoints",
                                      .dataKey = "SideLevelsData",
                                      .logPrefix = "[SideLevels] "};

  const LiveEventKeys& Keys() const override { return KEYS; }
  void SetCheckpointsInfo(const Json& json) override {
    // The whole list is replaced, so no checkpoint of an earlier schedule stays behind.
    Checkpoints = SideLevelsCheckpointInfo::ReadAll(json);
  }

  std::vector<SideLevelsCheckpointInfo> Checkpoints;
  // The index of the next side level.
  int eventProgress = 0;

 private:
  // Only the index goes back to 0; the checkpoints and the briefing stage are left alone here.
  void ResetProgress() override { eventProgress = 0; }
  void ReadProgress(const Json& json) override { eventProgress = json.GetInt(EVENT_PROGRESS_KEY); }
  void WriteProgress(Json& json) const override {
    json.Set(BRIEFING_SHOWN_KEY, EventInfoShowStage).Set(EVENT_PROGRESS_KEY, eventProgress);
  }
};

using SideLevelsDataHolder = EventDataHolder<SideLevelsData>;

}  // namespace bw
