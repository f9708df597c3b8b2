#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "base/enum_names.h"
#include "base/json.h"
#include "base/log.h"
#include "base/ordered_map.h"
#include "progress/reward_data.h"

namespace bw {

// What an event pays at one step of its progress. The names of `Kind` are the schedule's words for rewards.
template <class Kind>
struct CheckpointInfo {
  explicit CheckpointInfo(const Json& json) : level(json.GetInt("level")) {
    for (const Json& reward : json.GetArray("rewards")) {
      Log::Guard([&] { rewards[GetRewardType(reward.GetString("name"))] += reward.GetInt("count"); });
    }
  }

  static Kind GetRewardType(const std::string& key) {
    if (const auto kind = ParseEnum<Kind>(key)) return *kind;
    throw JsonError("Incorrect Chest reward type key: " + key);
  }

  static std::vector<CheckpointInfo> ReadAll(const Json& json) {
    return std::vector<CheckpointInfo>(json.Items().begin(), json.Items().end());
  }

  int level;
  OrderedMap<Kind, int> rewards;
};

// The index of the first checkpoint at that level, or -1.
template <class Kind>
int FindCheckpoint(const std::vector<CheckpointInfo<Kind>>& checkpoints, int level) {
  const auto found = std::ranges::find(checkpoints, level, &CheckpointInfo<Kind>::level);
  return found == checkpoints.end() ? -1 : static_cast<int>(found - checkpoints.begin());
}

// For the events whose chests hold coins, unlimited lives and boosters.
template <class Kind>
BonusTypes BoosterOf(Kind kind) {
  if (kind == Kind::Pitchfork) return BonusTypes::SingleTile;
  return kind == Kind::Plow ? BonusTypes::LineVertical : BonusTypes::Mixer;
}

// The boosters come last, as one reward.
template <class Kind>
std::vector<RewardData> CreateRewardData(const CheckpointInfo<Kind>& checkpoint) {
  std::vector<RewardData> goods;
  std::vector<BonusRewardData> boosters;
  for (const auto& [kind, count] : checkpoint.rewards) {
    if (kind == Kind::Coins) {
      goods.emplace_back(count, false);
    } else if (kind == Kind::UnlimMinutes) {
      goods.emplace_back(count * 60, true);
    } else {
      boosters.push_back({BoosterOf(kind), count});
    }
  }
  if (!boosters.empty()) goods.emplace_back(std::move(boosters));
  return goods;
}

// The schedule's words for those events' rewards.
template <class Kind>
inline constexpr EnumEntry<Kind> CHEST_REWARD_NAMES[] = {{Kind::Coins, "coins"},
                                                         {Kind::Pitchfork, "pitchfork"},
                                                         {Kind::Plow, "plow"},
                                                         {Kind::Tornado, "tornado"},
                                                         {Kind::UnlimMinutes, "unlim_lives_minutes"}};

}  // namespace bw
