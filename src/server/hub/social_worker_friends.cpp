/*
 * Keeps the friend lists and what is derived from them: progress, scores on a level and the order
 * for invites. TakeFriends fills the app and invitable lists, and MergeLastLevels and
 * TakeFriendsScore then match the server's records to the app friends by uid, dropping those they
 * don't find. The app friends therefore have to be in place before either of them runs. Invite
 * times are kept per network and only push recently invited friends to the end of a list.
 */
#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "engine/services.h"
#include "platform/clock.h"
#include "server/connection/socket_worker.h"
#include "server/hub/social_data_saver.h"
#include "server/hub/social_worker.h"
#include "server/messages/server_data_model.h"
#include "server/messages/server_messages.h"

namespace bw {
namespace {

// The most that the networks take in one request.
constexpr int FRIENDS_IN_A_REQUEST = 50;

// The pointer leads into `profiles` and is good only until that vector changes. Null when the uid
// is not there.
const SocialProfile* FindProfile(const std::vector<SocialProfile>& profiles, const std::string& uid) {
  const auto found = std::ranges::find(profiles, uid, &SocialProfile::Uid);
  return found == profiles.end() ? nullptr : &*found;
}

std::vector<SocialProfile> PickRun(const std::vector<SocialProfile>& profiles) {
  // Subtracted as int, since an unsigned size would wrap round for a list shorter than 50.
  const int surplus = static_cast<int>(profiles.size()) - FRIENDS_IN_A_REQUEST;
  if (surplus <= 0) return profiles;
  // The run is consecutive and keeps the list's order; only its start is random. With 120 profiles
  // the surplus is 70, and even a start of 70 ends exactly at 120.
  const auto first = profiles.begin() + CosmeticRandom().Range(0, surplus);
  return {first, first + FRIENDS_IN_A_REQUEST};
}

void RemoveOldDates(SocialWorker::InviteTimes& container) {
  const DateTime now = GetClock().Now();
  // An invite exactly one day old is already dropped.
  std::erase_if(container, [&](const auto& entry) { return now - entry.second >= TimeSpan::FromDays(1); });
}

}  // namespace

// Only Facebook's lists replace the kept ones; the other networks' are merged into them.
void SocialWorker::TakeFriends(std::vector<SocialProfile> fetched, bool inApp, SocialNetworkType network) {
  const bool replaces = network == SocialNetworkType::Facebook;
  if (inApp && replaces) {
    Log::Info("OnGetAppFriendsFinished start");
    for (const SocialProfile& profile : fetched) Log::Info("OnGetAppFriendsFinished: " + profile.Uid);
  }
  if (!inApp) {
    Log::Info("Code success OnGetInvFriendsFinished");
    // Someone who already plays must not be offered for an invite. This works only if the app
    // friends were taken before the invitable ones.
    std::erase_if(fetched,
                  [this](const SocialProfile& profile) { return FindProfile(_appFriends, profile.Uid); });
    if (!replaces) Log::Info("not FB OnGetInvFriendsFinished");
  }

  std::vector<SocialProfile>& kept = inApp ? _appFriends : _invitableFriends;
  if (replaces) kept.clear();
  for (SocialProfile& profile : fetched) {
    // Checked against the growing list, so duplicates within `fetched` go too. When merging, the
    // older record wins: kept A, B and fetched B, C give A, B, C with the old B.
    if (!FindProfile(kept, profile.Uid)) kept.push_back(std::move(profile));
  }
  if (!inApp) Log::Info("Refresh Data OnGetInvFriendsFinished");
}

void SocialWorker::MergeLastLevels(const std::vector<ServerDataModel::FriendsLastLevel>& levels) {
  // An empty list leaves the earlier progress as it is; any other list replaces it whole, even if
  // none of its friends are known.
  if (levels.empty()) return;
  _friendsProgress.clear();
  for (const auto& last : levels) {
    const SocialProfile* profile = FindProfile(_appFriends, last.ppid);
    if (!profile) continue;
    // In floating point, since the server's numbers could overflow an int.
    const double number = double{GameConstants::MAX_LEVEL_IN_SEASON} * last.season + last.level + 1;
    // Turns season and level, both from 0, into one number from 1. With 20 levels in a season,
    // season 2 and level 4 give 20 * 2 + 4 + 1 = 45.
    _friendsProgress.push_back({.profile = *profile, .Level = RoundToInt(number)});
  }
}

std::vector<SocialProfile> SocialWorker::Get50AppFriends() const {
  return PickRun(_appFriends);
}

std::vector<SocialProfile> SocialWorker::Get50InvitableFriends() const {
  return PickRun(_invitableFriends);
}

void SocialWorker::GetFriendsScore(int season, int level) {
  if (!IsLogined() || !IsInternet() || _isSyncronizationStarted) return;
  // The reply's records name neither season nor level, so the callback carries both along from the
  // request.
  SocketWorker->GetFriendScore(FriendsServerMessage({.level = level, .season = season}).ToJsonString(),
                               [this, season, level](const std::string& reply) {
                                 OnFriendScoreRecieved.Raise(TakeFriendsScore(season, level, reply));
                               });
}

FriendsLevelScore SocialWorker::TakeFriendsScore(int season, int level, const std::string& reply) const {
  ServerDataModel::FriendProgressRoot results;
  results.ReadFromJson(reply);
  // An error reply carries no results, and must not wipe those kept for the level.
  if (!results.IsNormal()) return {};

  FriendsLevelScore score{.Season = season, .Level = level};
  for (const auto& result : results.friendData) {
    if (const SocialProfile* profile = FindProfile(_appFriends, result.ppid)) {
      score.Friends.push_back({.profile = *profile, .Score = result.data.score});
    }
  }
  // A normal reply is stored even when no friend in it is known, so it can replace a fuller record
  // with an empty one.
  SocialDataSaver::SaveFriendsScore(score);
  return score;
}

const FriendsLevelScore* SocialWorker::GetCachedFriendsScore(int season, int level) const {
  return SocialDataSaver::GetFriendsScore(season, level);
}

void SocialWorker::RefreshFriendsSortInfo(SocialNetworkType curNetwork,
                                          const std::vector<std::string>& userIds) {
  for (const std::string& userId : userIds) RefreshFriendsSortInfo(curNetwork, userId);
}

void SocialWorker::RefreshFriendsSortInfo(SocialNetworkType curNetwork, const std::string& userId) {
  if (curNetwork == SocialNetworkType::None || curNetwork == SocialNetworkType::Apple) return;
  // A repeated invite overwrites the time, so the day counts from the latest one.
  _lastInviteTimes[curNetwork][userId] = GetClock().Now();
}

std::vector<SocialProfile> SocialWorker::SortFriendsByRecentInvites(SocialNetworkType curNetwork,
                                                                    std::vector<SocialProfile> inputList) {
  InviteTimes& invited = _lastInviteTimes[curNetwork];
  // Must come before the sort, which looks only at whether a uid is present and not at its time.
  RemoveOldDates(invited);
  // The key is a bool and false sorts before true, so the invited go last; stability keeps the
  // given order within both groups. If only A of A, B, C was invited, the result is B, C, A.
  std::ranges::stable_sort(inputList, {},
                           [&](const SocialProfile& profile) { return invited.contains(profile.Uid); });
  return inputList;
}

}  // namespace bw
