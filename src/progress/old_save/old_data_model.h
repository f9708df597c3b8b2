#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

namespace bw {
class Json;
}

// The save of the game's older generation, as far as it is carried over. Seasons and levels count from 0.
namespace bw::OldDataModel {

struct LevelData {
  int score = 0;
  int stars = 0;
};

struct SeasonData {
  std::map<int, LevelData> levels;
};

struct UnlockedSeasonData {
  // Its last level was passed, which unlocks the next season.
  bool unlocked = false;
};

struct OpenedBagsSeasonData {
  std::array<bool, 4> opened{};
};

struct BoostersData {
  int pitchfork = 0;
  int plow = 0;
  int tornado = 0;
};

struct Player {
  void ReadFromJson(const Json& json);

  std::map<int, SeasonData> levels_complete;
  std::map<int, UnlockedSeasonData> unlocked_levels;
  std::map<int, OpenedBagsSeasonData> opened_bags;
  BoostersData boosters;
  int coins = 0;
  int lives = 0;
  // Unix seconds at which the next life began to grow; 0 or less for none.
  int64_t lives_last_use = 0;
  std::string ppid;
  std::string language;
  bool quest_complete = false;
  // Signed in to Facebook.
  bool connected = false;
};

struct RootObject {
  Player player;
  // Present in the old save and carried over to nothing: the daily reward started afresh.
  int dailyRewardStep = 0;
  int dailyRewardTaked = 0;
  int daily_day = 0;
  double server_time = 0;
  bool show_money_super_offer = false;
};

}  // namespace bw::OldDataModel
