/*
 * Turns the saved record of the viral features into JSON text and reads it back. A new record
 * starts with one helper slot for each season the game has, and reading fills it from the save,
 * cutting lists that exceed the game's limits. Request times are written as Unix timestamps alone,
 * while reading also accepts text under separate legacy keys, so a save in that form moves to
 * timestamps when it is next written.
 */
#include "social/viral/viral_data_model.h"

#include <algorithm>

#include "app/app_controller.h"
#include "app/time/time_utils.h"
#include "base/json.h"
#include "progress/game_constants.h"
#include "server/messages/server_data_model.h"

namespace bw::ViralDataModel {
namespace {

constexpr const char* QUEST_COMPLETED_KEY = "quest_completed";
constexpr const char* FRIEND_REQUESTS_KEY = "friend_requests";
constexpr const char* FRIEND_REQUEST_TIME_KEY = "request_time";
constexpr const char* FRIEND_HELPER = "friend_helper";
constexpr const char* APP_RATE_PRESSED = "app_rate_pressed";
// This key and the next are read but not written.
constexpr const char* LIVES_REQUEST = "lives_request_time";
constexpr const char* STEPS_REQUEST = "steps_request_time";
constexpr const char* LIVES_REQUEST_TIMESTAMP = "lives_request_timestamp";
constexpr const char* STEPS_REQUEST_TIMESTAMP = "steps_request_timestamp";
constexpr const char* STEPS_REQUEST_COUNT = "steps_request_count";
constexpr const char* ID_KEY = "Id";
constexpr const char* LASTTIME_KEY = "LastTime";

// Nothing becomes 0, which ReadRequestTime takes for nothing again, so an unrecorded request
// survives the round trip.
int64_t StampOf(const std::optional<DateTime>& time) {
  return time ? TimeUtils::GetUnixTimeStamp(*time) : 0;
}

std::optional<DateTime> ReadRequestTime(const Json& json, const char* legacyKey, const char* stampKey) {
  // Both forms must be missing to give nothing: text under the legacy key is enough, even with a
  // stamp of 0.
  if (json.GetString(legacyKey).empty() && json.GetLong(stampKey) <= 0) return std::nullopt;
  return TimeUtils::GetDateTimeFromJson(json, legacyKey, stampKey, false);
}

}  // namespace

ViralData::ViralData() : FriendHelperData(AppController::GetSeasonsCount()) {
  // This needs a season count of at least 1. A saved list with an entry for the first season
  // replaces the name.
  FriendHelperData[0] = KELPFORD_HELPER;
}

std::string ViralData::ToJsonString() const {
  Json requests = Json::Array();
  for (const auto& request : FriendsRequests)
    requests.Add(Json::Object({{ID_KEY, request.Id}, {LASTTIME_KEY, request.LastTime}}));
  return Json::Object({{QUEST_COMPLETED_KEY, QuestCompleted},
                       {FRIEND_REQUESTS_KEY, requests},
                       {FRIEND_REQUEST_TIME_KEY, FriendRequestTime},
                       {FRIEND_HELPER, Json::ArrayOf(FriendHelperData)},
                       {APP_RATE_PRESSED, IsAppRatePressed},
                       {LIVES_REQUEST_TIMESTAMP, StampOf(LastLivesRequestDateTime)},
                       {STEPS_REQUEST_TIMESTAMP, StampOf(LastStepsRequestDateTime)},
                       {STEPS_REQUEST_COUNT, StepsRequestCount}})
      .Dump();
}

void ViralData::ReadFromJson(const Json& json) {
  QuestCompleted = json.GetBool(QUEST_COMPLETED_KEY);
  FriendsRequests.clear();
  // No one has more friends than this, so a damaged record can't swell the save.
  for (const Json& request : json.GetArray(FRIEND_REQUESTS_KEY)) {
    if (FriendsRequests.size() == ServerDataModel::MOST_FRIENDS) break;
    FriendsRequests.push_back({request.GetString(ID_KEY), request.GetString(LASTTIME_KEY)});
  }
  FriendRequestTime = json.GetString(FRIEND_REQUEST_TIME_KEY);

  // One a season. A longer list than the game can hold is cut, and a helper that is no text is nobody.
  const std::vector<Json>& helpers = json.GetArray(FRIEND_HELPER);
  const size_t kept = std::min(helpers.size(), static_cast<size_t>(GameConstants::MOST_SEASONS));
  // The list can grow here but not shrink: with 5 slots and 3 saved helpers, the first 3 are
  // overwritten and the other 2 keep what they held.
  FriendHelperData.resize(std::max(FriendHelperData.size(), kept));
  for (size_t i = 0; i < kept; ++i)
    FriendHelperData[i] = helpers[i].IsArray() || helpers[i].IsObject() ? "" : helpers[i].AsString();

  IsAppRatePressed = json.GetBool(APP_RATE_PRESSED);
  LastLivesRequestDateTime = ReadRequestTime(json, LIVES_REQUEST, LIVES_REQUEST_TIMESTAMP);
  LastStepsRequestDateTime = ReadRequestTime(json, STEPS_REQUEST, STEPS_REQUEST_TIMESTAMP);
  StepsRequestCount = json.GetInt(STEPS_REQUEST_COUNT);
}

}  // namespace bw::ViralDataModel
