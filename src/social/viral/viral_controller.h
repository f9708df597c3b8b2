#pragma once

#include <string>
#include <vector>

#include "social/viral/viral_data_model.h"

namespace bw {

struct SocialProfile;

namespace OldDataModel {
struct RootObject;
}

// The quest, each season's helper friend, and the limits on asking friends for lives and moves. What belongs
// to the saved record is saved as it changes.
class ViralController {
 public:
  static constexpr int QUEST_LEVELS = 10;
  static constexpr int QUEST_FRIENDS = 3;
  // The quest's third task is to share the game, in place of bringing three friends in.
  static constexpr bool QuestShareMode = true;

  static void Init();
  static void MergeWithOldData(const OldDataModel::RootObject& oldData);
  // The viral features keep nothing that goes stale while the game is away, so there is nothing to redo.
  static void RefreshDataAfterUnpause() {}

  static ViralDataModel::ViralQuestData CheckViralQuest();
  static bool QuestShared();
  static void ReportQuestShared();
  static void ReportQuestRewardToken();
  // For this run only.
  static void ReportCountFriendsInGame(int count);
  static void ReportClearCountFriends() { ReportCountFriendsInGame(0); }
  // For this run only: more than two friends play the game.
  static bool QuestFriends();
  static void Report3FriendsInGame();
  static void ReportClearFriends();

  // Empty for a season that has none.
  static std::string GetFirendHelper(int season);
  static void SetFriendHelper(int season, std::string id);
  // Gives each friend who is no helper yet the first free season after the first.
  static void SelectHelperFriends(const std::vector<SocialProfile>& friendsList);
  static void ClearFriendHelper();

  // Once a day.
  static bool IsCanSendLiveRequest();
  static void ReportLiveRequestSended();
  // Once a level, and from the third request on also once a day.
  static bool IsCanSendStepsRequest();
  static void ReportStepsRequestSended();
  static bool& PlayerAskedMovesInCurrentGame();

  // The friends whom the last request on Facebook went to.
  static const std::vector<std::string>& GetTractorInvites();
  static void SetTractorInvites(std::vector<std::string> tractorInvites);
  static void AddTractorInvitesAddID(std::string id);
  static void ResetTractorInvites() { SetTractorInvites({}); }

  static bool IsAppRatePressed();
  static void ReportAppRatePressed();
};

}  // namespace bw
