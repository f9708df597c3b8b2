/*
 * Turns the server's JSON replies into plain records and writes the progress records back as JSON.
 * A reply's ReadFromJson parses the text once, reads the common envelope and then passes each
 * nested object down to the record that owns it. Lists arrive as objects keyed by index:
 * ReadByIndex fills a fixed number of slots, while ReadUnlockedSeasons may lengthen its list. The
 * friend lists are appended to, so a reply should be read into a fresh record.
 */
#include "server/messages/server_data_model.h"

#include <algorithm>
#include <climits>

#include "app/app_controller.h"
#include "base/json.h"
#include "base/log.h"
#include "base/text.h"

namespace bw::ServerDataModel {
namespace {

// Fills the slots whose indexes are keys of the object.
template <class Slots, class Record>
void ReadByIndex(const Json& object, Slots& slots, void (Record::*read)(const Json&)) {
  // Goes by slot and not by key, so keys out of range or not numeric are passed over, and a slot
  // without a key stays as it was. With 3 slots, keys "1" and "7" fill slot 1 alone.
  for (size_t i = 0; i < slots.size(); ++i) {
    if (const Json* value = object.Find(ToText(i))) (slots[i].emplace().*read)(*value);
  }
}

void ReadUnlockedSeasons(const Json& object, std::vector<bool>& flags) {
  for (const auto& [key, value] : object.Members()) {
    // A key that is not a number becomes -1 and is skipped along with the negative ones.
    const int64_t number = ParseLong(key).value_or(-1);
    if (number < 0 || !value.GetBool(LAST_LEVEL_KEY)) continue;
    // Capped before the resize, so a huge key cannot demand a huge list: "20000" sets flag 9999.
    const auto index = static_cast<size_t>(std::min<int64_t>(number, Player::MAX_SEASONS - 1));
    // Key "3" on a list of 2 makes it 4 long, with flag 2 left false.
    if (index >= flags.size()) flags.resize(index + 1);
    flags[index] = true;
  }
}

void ReadBookkeeping(const Json& json, Player& player) {
  player._id = json.GetString("_id");
  player.ppid = json.GetString("ppid");
  player.first_name = json.GetString("first_name");
  player.last_name = json.GetString("last_name");
  player.type = json.GetString("type");
  player.last_referral = json.GetString("last_referral");
  player.first_referral = json.GetString("first_referral");
  player.enviroment = json.GetString("enviroment");
  player.coins = json.GetInt("coins");
  player.lives = json.GetInt("lives");
  player.lives_last_use = json.GetInt("lives_last_use");
  player.unlim_lives_time_end = json.GetInt("unlim_lives_time_end");
  player.stock_moves = json.GetInt("stock_moves");
  player.current_season = json.GetInt("current_season");
  player.current_level = json.GetInt("current_level");
  player.level_last_end = json.GetInt("level_last_end");
  player.registration_date = json.GetInt("registration_date");
  player.last_visit = json.GetInt("last_visit");
  player.sessions_today = json.GetInt("sessions_today");
  player.total_sessions = json.GetInt("total_sessions");
  player.transactions = json.GetInt("transactions");
  player.sex = json.GetInt("sex");
  player.age = json.GetInt("age");
  player.app_version = json.GetInt("app_version");
  player.unlim_lives = json.GetBool("unlim_lives");
  player.quest_complete = json.GetBool("quest_complete");
  player.current_level_isBonus = json.GetBool("current_level_isBonus");
  player.friends = json.GetStrings("friends");
  player.boosters.ReadFromJsonObject(json["boosters"]);
}

}  // namespace

void BaseResponce::ReadFromJson(std::string_view text) {
  // Text that does not parse is read as an empty object, which leaves `success` false, so IsNormal
  // rejects the reply.
  ReadEnvelope(Json::ParseObjectOrEmpty(text));
}

// Apart from ReadFromJson so that the derived replies can read the envelope from JSON they have
// already parsed.
void BaseResponce::ReadEnvelope(const Json& json) {
  success = json.GetBool("success");
  requestId = json.GetInt("requestId");
  serverTimer = json.GetInt("serverTimer");
}

void Level::ReadFromJsonObject(const Json& json) {
  score = json.GetInt("score");
  stars = json.GetInt("stars");
}

Json Level::ToJsonObject() const {
  return Json::Object({{"score", score}, {"stars", stars}});
}

void LevelsComplete::ReadFromJsonObject(const Json& json) {
  // Levels without a key are not reset, so this expects a new record, such as the one ReadByIndex
  // emplaces.
  ReadByIndex(json, levels, &Level::ReadFromJsonObject);
}

Json LevelsComplete::ToJsonObject() const {
  Json json = Json::Object();
  for (size_t i = 0; i < levels.size(); ++i) {
    if (levels[i]) json.Set(ToText(i), levels[i]->ToJsonObject());
  }
  return json;
}

// Bags alone count from 1 on the wire.
void OpenedBags::ReadFromJson(const Json& json) {
  // Every slot is assigned, so a bag without a key is closed again. Key "1" is Opened[0].
  for (size_t i = 0; i < Opened.size(); ++i) Opened[i] = json.GetBool(ToText(i + 1));
}

Json OpenedBags::ToJsonObject() const {
  Json json = Json::Object();
  for (size_t i = 0; i < Opened.size(); ++i) {
    // Closed bags are left out, so a record for which IsEmpty is true would give an empty object.
    if (Opened[i]) json.Set(ToText(i + 1), true);
  }
  return json;
}

void Boosters::ReadFromJsonObject(const Json& json) {
  pitchfork = json.GetInt("pitchfork");
  plow = json.GetInt("plow");
  tornado = json.GetInt("tornado");
}

void Player::ReadFromJsonObject(const Json& json) {
  const auto seasons = static_cast<size_t>(AppController::GetSeasonsCount());
  // The lists need their size before the reading, because ReadByIndex fills only slots that exist.
  // Seasons beyond the game's count are dropped from the first two lists, but unlocked_levels can
  // grow past it, so its length must not be taken for theirs.
  levels_complete.assign(seasons, std::nullopt);
  opened_bags.assign(seasons, std::nullopt);
  unlocked_levels.assign(seasons, false);
  ReadByIndex(json["levels_complete"], levels_complete, &LevelsComplete::ReadFromJsonObject);
  ReadByIndex(json["opened_bags_nerf"], opened_bags, &OpenedBags::ReadFromJson);
  ReadUnlockedSeasons(json["unlocked_levels"], unlocked_levels);
  // The default of -1 keeps a missing field apart from a real 0.
  syncCoins = RoundToInt(json.GetDouble("syncCoins", -1));

  neverPlayedBefore = json.GetBool("firstEnterMobile");
  // A missing field also reads as false, meaning that the player has played before; this entry
  // tells the two cases apart in the log.
  Log::Info(Format("UserNeverPlayed readind sync data exists:{0}", json.Has("firstEnterMobile")));
  Log::Info(Format("UserNeverPlayed readind sync data:{0}", neverPlayedBefore));
  ReadBookkeeping(json, *this);
}

void FriendsLastLevel::ReadFromJsonObject(const Json& json) {
  ppid = json.GetString("ppid");
  season = json.GetInt("season");
  level = json.GetInt("level");
  score = json.GetInt("score");
  stars = json.GetInt("stars");
  isLost = json.GetBool("isLost");
  isStuck = json.GetBool("isStuck");
}

void Data::ReadFromJsonObject(const Json& json) {
  // Separate from the envelope's `success`: IsNormal does not look at it.
  sync_success = json.GetBool("sync_success");
  player.ReadFromJsonObject(json["player"]);
  for (const Json& item : json.GetArray("friends_last_levels")) {
    // Tested before adding, so exactly MOST_FRIENDS records are kept from a longer list.
    if (friends_last_levels.size() == MOST_FRIENDS) break;
    friends_last_levels.emplace_back().ReadFromJsonObject(item);
  }
}

void SocialPlayerData::ReadFromJson(std::string_view text) {
  ReadFromJsonObject(Json::ParseObjectOrEmpty(text));
}

// Here "data" is a single object, whereas FriendProgressRoot reads an array under the same key.
void SocialPlayerData::ReadFromJsonObject(const Json& json) {
  ReadEnvelope(json);
  data.ReadFromJsonObject(json["data"]);
}

bool SocialPlayerData::UserNeverPlayed() const {
  Log::Info(Format("UserNeverPlayed to SW: {0}", data.player.neverPlayedBefore));
  return data.player.neverPlayedBefore;
}

void FriendLevelData::ReadFromJson(const Json& json) {
  score = json.GetInt("score");
  stars = json.GetInt("stars");
  time = json.GetInt("time");
  moves = json.GetInt("moves");
}

void FriendData::ReadFromJsonObject(const Json& json) {
  ppid = json.GetString("ppid");
  data.ReadFromJson(json["data"]);
}

// Hides the base's method and is not virtual, so a call through a BaseResponce would read the
// envelope and no friends.
void FriendProgressRoot::ReadFromJson(std::string_view text) {
  const Json json = Json::ParseObjectOrEmpty(text);
  ReadEnvelope(json);
  for (const Json& item : json.GetArray("data")) {
    if (friendData.size() == MOST_FRIENDS) break;
    friendData.emplace_back().ReadFromJsonObject(item);
  }
}

}  // namespace bw::ServerDataModel
