/*
 * Fills the old save's player from JSON. The old format keeps its lists as objects keyed by
 * number, so one template walks the members and a small reader turns each value into its struct.
 */
#include "progress/old_save/old_data_model.h"

#include "base/json.h"
#include "base/text.h"

namespace bw::OldDataModel {
namespace {

// Keys that are no numbers are skipped.
template <class Read>
auto ReadByIndex(const Json& json, Read read) {
  // The map's value type is whatever the reader returns. If two keys give the same number, the
  // later one wins.
  std::map<int, decltype(read(json))> entries;
  for (const auto& [key, value] : json.Members()) {
    if (const auto index = ParseInt(key)) entries[*index] = read(value);
  }
  return entries;
}

LevelData ReadLevel(const Json& json) {
  return {json.GetInt("score"), json.GetInt("stars")};
}

SeasonData ReadSeason(const Json& json) {
  // Seasons nest the same walk: {"3": {"7": {"score": 500}}} under "levels_complete" ends up as
  // levels_complete[3].levels[7].score = 500.
  return {ReadByIndex(json, ReadLevel)};
}

UnlockedSeasonData ReadUnlocked(const Json& json) {
  // Key "19" is the last of a season's twenty levels, counted from 0.
  return {json.GetBool("19")};
}

OpenedBagsSeasonData ReadBags(const Json& json) {
  return {{json.GetBool("0"), json.GetBool("1"), json.GetBool("2"), json.GetBool("3")}};
}

}  // namespace

void Player::ReadFromJson(const Json& json) {
  levels_complete = ReadByIndex(json["levels_complete"], ReadSeason);
  unlocked_levels = ReadByIndex(json["unlocked_levels"], ReadUnlocked);
  opened_bags = ReadByIndex(json["opened_bags"], ReadBags);
  const Json& stock = json["boosters"];
  boosters = {stock.GetInt("pitchfork"), stock.GetInt("plow"), stock.GetInt("tornado")};
  coins = json.GetInt("coins");
  lives = json.GetInt("lives");
  lives_last_use = json.GetLong("lives_last_use");
  ppid = json.GetString("ppid");
  language = json.GetString("language");
  quest_complete = json.GetBool("quest_complete");
  connected = json.GetBool("connected");
}

}  // namespace bw::OldDataModel
