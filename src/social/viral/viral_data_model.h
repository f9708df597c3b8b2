#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"

namespace bw {
class Json;
}

namespace bw::ViralDataModel {

struct FriendRequestData {
  std::string Id;
  std::string LastTime;
};

// What is saved of the quest, the helpers and the requests to friends.
struct ViralData {
  static constexpr const char* KELPFORD_HELPER = "kelpford";

  ViralData();

  std::string ToJsonString() const;
  void ReadFromJson(const Json& json);

  bool QuestCompleted = false;
  // These two are only carried from load to save.
  std::vector<FriendRequestData> FriendsRequests;
  std::string FriendRequestTime;
  // Each season's helper; empty for none.
  std::vector<std::string> FriendHelperData;
  bool IsAppRatePressed = false;
  // Local times; nothing until a request has been recorded.
  std::optional<DateTime> LastLivesRequestDateTime;
  std::optional<DateTime> LastStepsRequestDateTime;
  int StepsRequestCount = 0;
};

// How far the player is with the quest.
struct ViralQuestData {
  // Once taken, never again: the reward would otherwise be paid twice.
  bool IsRewardDue() const { return Friends && Levels && !AlreadyCompleted; }

  // The game was shared.
  bool Friends = false;
  bool Levels = false;
  bool AlreadyCompleted = false;
  int FriendsCount = 0;
  // Back at 0 once all are won.
  int LevelsCount = 0;
};

}  // namespace bw::ViralDataModel
