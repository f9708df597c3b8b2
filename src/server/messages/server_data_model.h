#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "progress/game_constants.h"

namespace bw {
class Json;
}

// The records of the game server's replies. Reading never fails: whatever is missing or unusable reads as 0,
// false or empty. Seasons and levels count from 0.
namespace bw::ServerDataModel {

// A season is unlocked by marking the last level of the one before it.
inline constexpr const char* LAST_LEVEL_KEY = "19";

// The most friends that a network lets a player have. A longer list comes from a server gone wrong, and the
// rest of it is left out.
inline constexpr size_t MOST_FRIENDS = 5000;

struct BaseResponce {
  void ReadFromJson(std::string_view text);
  void ReadEnvelope(const Json& json);
  bool IsNormal() const { return success && requestId >= 0; }

  bool success = false;
  int requestId = 0;
  int serverTimer = 0;
};

struct Level {
  void ReadFromJsonObject(const Json& json);
  Json ToJsonObject() const;

  int score = 0;
  // -1 for none.
  int stars = 0;
};

struct LevelsComplete {
  void ReadFromJsonObject(const Json& json);
  Json ToJsonObject() const;

  std::array<std::optional<Level>, GameConstants::MAX_LEVEL_IN_SEASON> levels;
};

struct OpenedBags {
  void ReadFromJson(const Json& json);
  Json ToJsonObject() const;
  bool IsEmpty() const { return Opened == decltype(Opened){}; }

  std::array<bool, GameConstants::MAX_BAGS_COUNT> Opened{};
};

struct Boosters {
  void ReadFromJsonObject(const Json& json);

  int pitchfork = 0;
  int plow = 0;
  int tornado = 0;
};

// The server's copy of the player.
struct Player {
  // No key of "unlocked_levels" makes its list longer than this.
  static constexpr int MAX_SEASONS = 10'000;

  // The three lists get an entry for each season of the game.
  void ReadFromJsonObject(const Json& json);

  // What the game takes over.
  std::vector<std::optional<LevelsComplete>> levels_complete;
  std::vector<std::optional<OpenedBags>> opened_bags;
  std::vector<bool> unlocked_levels;
  // Coins to add, or -1.
  int syncCoins = -1;
  bool neverPlayedBefore = false;

  // The server's own bookkeeping. The device's coins, lives and boosters are the ones that count.
  std::string _id, ppid, first_name, last_name, type, last_referral, first_referral, enviroment;
  std::vector<std::string> friends;
  Boosters boosters;
  int coins = 0, lives = 0, lives_last_use = 0, unlim_lives_time_end = 0, stock_moves = 0;
  int current_season = 0, current_level = 0, level_last_end = 0;
  int registration_date = 0, last_visit = 0, sessions_today = 0, total_sessions = 0, transactions = 0;
  int sex = 0, age = 0, app_version = 0;
  bool unlim_lives = false, quest_complete = false, current_level_isBonus = false;
};

struct FriendsLastLevel {
  void ReadFromJsonObject(const Json& json);

  std::string ppid;
  int season = 0;
  int level = 0;
  int score = 0;
  int stars = 0;
  bool isLost = false;
  bool isStuck = false;
};

struct Data {
  void ReadFromJsonObject(const Json& json);

  bool sync_success = false;
  Player player;
  std::vector<FriendsLastLevel> friends_last_levels;
};

// The reply to a sync.
struct SocialPlayerData : BaseResponce {
  void ReadFromJson(std::string_view text);
  void ReadFromJsonObject(const Json& json);
  bool UserNeverPlayed() const;

  Data data;
};

struct FriendLevelData {
  void ReadFromJson(const Json& json);

  int score = 0;
  int stars = 0;
  int time = 0;
  int moves = 0;
};

struct FriendData {
  void ReadFromJsonObject(const Json& json);

  std::string ppid;
  FriendLevelData data;
};

// The friends' results on one level.
struct FriendProgressRoot : BaseResponce {
  void ReadFromJson(std::string_view text);

  std::vector<FriendData> friendData;
};

}  // namespace bw::ServerDataModel
