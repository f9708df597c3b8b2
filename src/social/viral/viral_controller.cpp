/*
 * Holds the state behind the quest, the season helpers and the requests to friends. Init loads the
 * saved record, and methods that change it write it back whole through Save. The friend counts,
 * the moves flag and the tractor invites live in memory only, while the quest's share mark has a
 * store key of its own. Init has to run before the other calls, as it replaces the record in
 * memory.
 */
#include "social/viral/viral_controller.h"

#include <algorithm>
#include <ranges>

#include "app/app_controller.h"
#include "engine/services.h"
#include "platform/clock.h"
#include "platform/key_value_store.h"
#include "progress/old_save/data_merger.h"
#include "progress/player_prefs_saver.h"
#include "progress/user_data_holder.h"
#include "social/contract/social_profile.h"

namespace bw {
namespace {

constexpr std::string_view QUEST_SHARED_KEY = "quest_shared_game";
constexpr double HOURS_BETWEEN_REQUESTS = 24;
constexpr int UNPAUSED_STEPS_REQUESTS = 2;

// Only data is written to the saved record; the other fields start afresh with a new state.
struct ViralState {
  ViralDataModel::ViralData data;
  int questFriendsCount = 0;
  bool questFriends = false;
  bool playerAskedMovesInCurrentGame = false;
  std::vector<std::string> tractorInvites;
};

ViralState& State() {
  return GameLocal<ViralState>();
}

ViralDataModel::ViralData& Data() {
  return State().data;
}

void Save() {
  PlayerPrefsSaver::WriteRecord(PlayerPrefsSaver::VIRAL_DATA_KEY, Data());
}

// A request never made counts as a pause that is over. The comparison is strict, so at exactly 24
// hours the pause still holds.
bool IsPauseOver(const std::optional<DateTime>& lastRequest) {
  return !lastRequest || (GetClock().Now() - *lastRequest).TotalHours() > HOURS_BETWEEN_REQUESTS;
}

// Gives null for a season outside the list. With 5 entries, season 4 finds the last slot, while 5
// and -1 find none.
std::string* FindHelperSlot(int season) {
  auto& helpers = Data().FriendHelperData;
  return season >= 0 && season < std::ssize(helpers) ? &helpers[season] : nullptr;
}

}  // namespace

void ViralController::Init() {
  Data() = PlayerPrefsSaver::ReadRecord<ViralDataModel::ViralData>(PlayerPrefsSaver::VIRAL_DATA_KEY);
}

void ViralController::MergeWithOldData(const OldDataModel::RootObject& oldData) {
  DataMerger::MergeOldDataWithViralData(oldData, Data());
  Save();
}

ViralDataModel::ViralQuestData ViralController::CheckViralQuest() {
  // Counts the unbroken run of won levels from the first one in season 0. Scores on levels 0 to 3
  // and none on level 4 give 4, whatever comes later. A full run of QUEST_LEVELS is reported as 0,
  // with Levels set to true to tell it from no progress.
  int won = 0;
  while (won < QUEST_LEVELS && UserDataHolder::GetScoreForLevel(0, won) > 0) ++won;
  // Friends stands for the shared game here, not for the flag that Report3FriendsInGame sets.
  return {.Friends = QuestShared(),
          .Levels = UserDataHolder::GetScoreForLevel(0, QUEST_LEVELS - 1) > 0,
          .AlreadyCompleted = Data().QuestCompleted,
          .FriendsCount = State().questFriendsCount,
          .LevelsCount = won % QUEST_LEVELS};
}

bool ViralController::QuestShared() {
  return GetStore().GetInt(QUEST_SHARED_KEY) == 1;
}

void ViralController::ReportQuestShared() {
  GetStore().SetInt(QUEST_SHARED_KEY, 1);
  // Flushed at once, so that the mark does not wait for a later write.
  GetStore().Flush();
}

void ViralController::ReportQuestRewardToken() {
  Data().QuestCompleted = true;
  Save();
}

void ViralController::ReportCountFriendsInGame(int count) {
  State().questFriendsCount = count;
}

bool ViralController::QuestFriends() {
  return State().questFriends;
}

void ViralController::Report3FriendsInGame() {
  State().questFriends = true;
}

void ViralController::ReportClearFriends() {
  State().questFriends = false;
}

// Returns a copy. An empty text means either a free slot or a season outside the list.
std::string ViralController::GetFirendHelper(int season) {
  const std::string* slot = FindHelperSlot(season);
  return slot ? *slot : "";
}

void ViralController::SetFriendHelper(int season, std::string id) {
  // A season outside the list changes nothing, though the record is still saved.
  if (std::string* slot = FindHelperSlot(season)) *slot = std::move(id);
  Save();
}

void ViralController::SelectHelperFriends(const std::vector<SocialProfile>& friendsList) {
  // The first season gets no helper, so the search starts at the second slot. The list must hold
  // at least one entry for that.
  const auto first = Data().FriendHelperData.begin() + 1;
  const auto end = Data().FriendHelperData.end();
  for (const SocialProfile& profile : friendsList) {
    // A friend who already helps is not given a second slot. With "a" in slot 1 and the rest free,
    // the friends "a" and "b" leave "a" where it is and put "b" in slot 2. Once no slot is free,
    // further friends are passed over.
    if (std::find(first, end, profile.Uid) != end) continue;
    if (const auto free = std::find(first, end, ""); free != end) *free = profile.Uid;
  }
  Save();
}

void ViralController::ClearFriendHelper() {
  // Sizes the list to one free slot for each season, dropping the helpers it had.
  Data().FriendHelperData.assign(AppController::GetSeasonsCount(), "");
  Save();
}

bool ViralController::IsCanSendLiveRequest() {
  return IsPauseOver(Data().LastLivesRequestDateTime);
}

void ViralController::ReportLiveRequestSended() {
  Data().LastLivesRequestDateTime = GetClock().Now();
  Save();
}

bool ViralController::IsCanSendStepsRequest() {
  // Both limits must allow it: the pause between days and the one request per game.
  return IsPauseOver(Data().LastStepsRequestDateTime) && !PlayerAskedMovesInCurrentGame();
}

void ViralController::ReportStepsRequestSended() {
  PlayerAskedMovesInCurrentGame() = true;
  // The first two requests leave the time unset and so start no pause. The third makes the count
  // 3, which is above 2, and stamps the time. The count is not reset here, so each later request
  // stamps it again.
  if (++Data().StepsRequestCount > UNPAUSED_STEPS_REQUESTS)
    Data().LastStepsRequestDateTime = GetClock().Now();
  Save();
}

// Hands out the flag itself, so that a caller can both read and set it. It is not saved.
bool& ViralController::PlayerAskedMovesInCurrentGame() {
  return State().playerAskedMovesInCurrentGame;
}

// Refers to the live list, which the two methods below change.
const std::vector<std::string>& ViralController::GetTractorInvites() {
  return State().tractorInvites;
}

void ViralController::SetTractorInvites(std::vector<std::string> tractorInvites) {
  State().tractorInvites = std::move(tractorInvites);
}

// Appends without looking for the same id in the list.
void ViralController::AddTractorInvitesAddID(std::string id) {
  State().tractorInvites.push_back(std::move(id));
}

bool ViralController::IsAppRatePressed() {
  return Data().IsAppRatePressed;
}

void ViralController::ReportAppRatePressed() {
  Data().IsAppRatePressed = true;
  Save();
}

}  // namespace bw
