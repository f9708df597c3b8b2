/*
 * Converts the saved session, friends and per-level scores to JSON and back. Each record writes
 * and reads its own fields, while WriteList and ReadList handle the arrays, and
 * SocialDataContainer joins them into one text. Its score grid is stored as nested arrays, and a
 * cell finds its season and level again by its place in them.
 */
#include "server/hub/social_data.h"

#include "app/app_controller.h"
#include "base/json.h"
#include "server/messages/server_data_model.h"

namespace bw {
namespace {

template <class Record>
Json WriteList(const std::vector<Record>& records) {
  Json list = Json::Array();
  for (const Record& record : records) list.Add(record.ToJsonObject());
  return list;
}

// Every list here is of friends.
template <class Record>
std::vector<Record> ReadList(const Json& list) {
  std::vector<Record> records;
  for (const Json& item : list.Items()) {
    // Items past MOST_FRIENDS are dropped, so an oversized list in the record can't grow the
    // vector without bound.
    if (records.size() == ServerDataModel::MOST_FRIENDS) break;
    records.emplace_back().ReadFromJson(item);
  }
  return records;
}

// A stored number that names no network reads as none, so that it never picks an adapter that is not there.
SocialNetworkType ReadNetwork(const Json& json, std::string_view key) {
  const int number = json.GetInt(key);
  // Relies on Apple being the last enumerator; a stored -1 gives None.
  const bool isKnown = number >= 0 && number <= static_cast<int>(SocialNetworkType::Apple);
  return isKnown ? static_cast<SocialNetworkType>(number) : SocialNetworkType::None;
}

}  // namespace

std::string SocialData::ToJsonString() const {
  return Json::Object({{"Type", static_cast<int>(Type)},
                       {"UserId", UserId},
                       {"AccessToken", AccessToken},
                       {"PrevType", static_cast<int>(PrevType)}})
      .Dump();
}

void SocialData::ReadFromJson(const Json& json) {
  Type = ReadNetwork(json, "Type");
  UserId = json.GetString("UserId");
  AccessToken = json.GetString("AccessToken");
  PrevType = ReadNetwork(json, "PrevType");
}

Json FriendProgress::ToJsonObject() const {
  return Json::Object({{"Level", Level}, {"Score", Score}, {"profile", profile.ToJsonObject()}});
}

void FriendProgress::ReadFromJson(const Json& json) {
  Level = json.GetInt("Level");
  Score = json.GetInt("Score");
  profile.ReadFromJson(json["profile"]);
}

Json FriendsLevelScore::ToJsonObject() const {
  return Json::Object({{"Season", Season}, {"Level", Level}, {"Friends", WriteList(Friends)}});
}

void FriendsLevelScore::ReadFromJson(const Json& json) {
  Season = json.GetInt("Season");
  Level = json.GetInt("Level");
  Friends = ReadList<FriendProgress>(json["Friends"]);
}

std::vector<MiniTopPersonData> FriendsLevelScore::GetMiniTopPersonData() const {
  std::vector<MiniTopPersonData> persons;
  for (const FriendProgress& progress : Friends) persons.emplace_back().InitWithFriendProgress(progress);
  return persons;
}

SocialDataContainer::SocialDataContainer()
    : FriendsScore(static_cast<size_t>(AppController::GetSeasonsCount())) {}

std::string SocialDataContainer::ToJsonString() const {
  Json grid = Json::Array();
  for (const auto& season : FriendsScore) {
    Json levels = Json::Array();
    // An empty cell is written as null rather than left out, or the levels after it would move
    // down: with scores at 0 and 2 alone, the list must begin score, null, score.
    for (const auto& score : season) levels.Add(score ? score->ToJsonObject() : Json());
    grid.Add(Json::Object()).EditItems().back().Set("levels", std::move(levels));
  }

  Json json = Json::Object();
  if (UserProfile) json.Set("UserProfile", UserProfile->ToJsonObject());
  json.Set("FriendsProgress", WriteList(FriendsProgress));
  json.Set("AppFriends", WriteList(AppFriends));
  json.Set("InvitableFriends", WriteList(InvitableFriends));
  json.Set("FriendsScore", std::move(grid));
  return json.Dump();
}

void SocialDataContainer::ReadFromJson(const Json& json) {
  // Leaves UserProfile filled even if none was stored, so its presence proves nothing after a
  // read; SocialDataSaver::GetUserProfile tests the Uid instead.
  UserProfile.emplace().ReadFromJson(json["UserProfile"]);
  FriendsProgress = ReadList<FriendProgress>(json["FriendsProgress"]);
  AppFriends = ReadList<SocialProfile>(json["AppFriends"]);
  InvitableFriends = ReadList<SocialProfile>(json["InvitableFriends"]);
  // The loops follow the grid's size, not the record's, so stored seasons and levels beyond it are
  // ignored.
  for (size_t i = 0; i < FriendsScore.size(); ++i) {
    const Json& levels = json["FriendsScore"][i]["levels"];
    for (size_t j = 0; j < FriendsScore[i].size(); ++j) {
      // A null leaves the cell as it is, so scores already in this container aren't cleared by
      // reading.
      if (!levels[j].IsNull()) FriendsScore[i][j].emplace().ReadFromJson(levels[j]);
    }
  }
}

}  // namespace bw
