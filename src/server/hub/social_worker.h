#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "engine/scene/component.h"
#include "server/connection/socket_connector.h"
#include "server/hub/social_data.h"
#include "social/auth_window_docking.h"
#include "social/contract/social_requests.h"
#include "social/contract/social_responses.h"

namespace bw {

class SocketWorker;

namespace ServerDataModel {
struct FriendsLastLevel;
}

enum class SocialProccesType { Login = 0, PostWall = 1, Invite = 2 };

// The hub between the social networks and the game server. It signs the player in on a network, fetches their
// friends, syncs progress with the server and keeps the session; and it carries out the posts, invites and
// requests of the windows, signing in first where that is needed. Every callback is called exactly once.
class SocialWorker : public Component {
 public:
  static constexpr int CODE_NO_INTERNET = -99;
  static constexpr int CODE_USER_CANCEL = -101;

  using NetworkCallback = std::function<void(SocialNetworkType)>;
  using InviteTimes = std::map<std::string, DateTime>;

  void Init();

  // --- The session (social_worker.cpp) ---

  // Signs out of another network first.
  void Login(SocialNetworkType type, LoginCallback callback);
  // Signs in again with the saved session, which syncs.
  void StartSyncroinzation();
  // Only the form without a callback raises OnLogoutFinished.
  void Logout();
  void Logout(Action callback);
  // Replaces and stores the saved session.
  void SetSocialData(SocialData data);

  const SocialData& GetSocialData() const { return _socialData; }
  SocialNetworkType GetCurrentType() const { return _socialData.Type; }
  bool WasLoginedBefore() const { return _socialData.Type != SocialNetworkType::None; }
  bool NeverLoginedBefore() const { return _socialData.UserId.empty() && _userNeverPlayed; }
  // In this run; a saved session alone is not enough.
  bool IsLogined() const;
  bool IsInternet() const;
  bool IsSyncStarted() const { return _isSyncronizationStarted; }
  const std::optional<SocialProfile>& UserProfile() const { return _userProfile; }

  void ReportRequestStarted(SocialProccesType type);
  void ReportRequestFinished(SocialProccesType type);
  bool IsProcessContinue(SocialProccesType type) const {
    return _isProcessContinue[static_cast<size_t>(type)];
  }

  // --- Actions on the network (social_worker_actions.cpp) ---

  void PostWall(const PostWallData& post, ResponseCallback callback);
  void Invite(const InviteData& invite, ResponseCallback callback);
  void Request(const InviteData& data, ResponseCallback callback);
  void GetFriends(GetFriendsOptions options, FriendsCallback callback);
  // These answer by their events, which hand the same object back so that a window can tell its own.
  void PostWall(const PostWallDataPtr& data);
  void Invite(const InviteDataPtr& invite);
  void Request(const InviteDataPtr& data);

  void ChooseSocialNetwork(NetworkCallback callback);
  void LoginAnyPlace(AuthWindowDocking parrentReason);
  void ShowNoInternetMessage() const;
  void ShowInviteFriendsWindow();

  // For the sales: they ask only while online, and pass on normal replies only.
  void GetRealTime(ReplyCallback callback);
  void GetSalesSchedule(const std::string& scheduleVersion, ReplyCallback callback);

  // --- Friends (social_worker_friends.cpp) ---

  const std::vector<SocialProfile>& AppFriends() const { return _appFriends; }
  const std::vector<SocialProfile>& InvitableFriends() const { return _invitableFriends; }
  const std::vector<FriendProgress>& FriendsProgress() const { return _friendsProgress; }
  std::vector<SocialProfile> Get50AppFriends() const;
  std::vector<SocialProfile> Get50InvitableFriends() const;

  // Answers by OnFriendScoreRecieved. Does nothing while signed out, offline or syncing.
  void GetFriendsScore(int season, int level);
  // Null when nothing is cached.
  const FriendsLevelScore* GetCachedFriendsScore(int season, int level) const;

  // Notes that these friends have just been invited.
  void RefreshFriendsSortInfo(SocialNetworkType curNetwork, const std::vector<std::string>& userIds);
  void RefreshFriendsSortInfo(SocialNetworkType curNetwork, const std::string& userId);
  // Those who were invited within the last day come last.
  std::vector<SocialProfile> SortFriendsByRecentInvites(SocialNetworkType curNetwork,
                                                        std::vector<SocialProfile> inputList);

  Ref<bw::SocketWorker> SocketWorker;

  Event<bool> OnLoginFinished;
  Event<bool> OnSyncFinished;
  Event<bool> OnLogoutFinished;
  // A failed request gives an empty record.
  Event<const FriendsLevelScore&> OnFriendScoreRecieved;
  Event<bool, const PostWallDataPtr&> OnPostFinished;
  Event<bool, const InviteDataPtr&> OnFriendsInviteFinished;
  Event<bool, const InviteDataPtr&> OnFriendsRequestFinished;
  Event<bool, SocialProccesType> OnSocialProccessChanged;

 private:
  // One sign-in on its way through the network and the server.
  struct Attempt {
    LoginResponse response;
    int signOutsAtStart = 0;
  };

  void Bind(Binder& bind) override;

  void BeginLogin();
  Routine SignIn(SocialNetworkType type, LoginCallback callback);
  Routine FetchFriends(Attempt* attempt, bool inApp);
  Routine SyncWithServer(Attempt* attempt);
  // Fails the attempt when the device has gone offline or the player has signed out.
  bool CanGoOn(Attempt& attempt) const;
  bool TakeSyncReply(const std::string& reply);
  void FinishLogin(LoginCallback callback, LoginResponse response);
  // An attempt that a sign-out has overtaken leaves the network alone: it may be the next sign-in's by now.
  void OnQueryFailed(LoginCallback callback, const LoginResponse& response, bool isOvertaken = false);
  void ForgetSession();

  // Calls `act` once the player is signed in, or else `fail`.
  void WhenSignedIn(Action act, ResponseCallback fail);

  void TakeFriends(std::vector<SocialProfile> fetched, bool inApp, SocialNetworkType network);
  void MergeLastLevels(const std::vector<ServerDataModel::FriendsLastLevel>& levels);
  FriendsLevelScore TakeFriendsScore(int season, int level, const std::string& reply) const;

  SocialData _socialData;
  std::optional<SocialProfile> _userProfile;
  std::vector<SocialProfile> _appFriends;
  std::vector<SocialProfile> _invitableFriends;
  std::vector<FriendProgress> _friendsProgress;
  std::map<SocialNetworkType, InviteTimes> _lastInviteTimes;
  std::array<bool, 3> _isProcessContinue{};
  int _signOuts = 0;
  bool _isSyncronizationStarted = false;
  bool _userNeverPlayed = true;
};

}  // namespace bw
