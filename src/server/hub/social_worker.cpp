/*
 * Signs the player in to a social network, fetches friends, syncs with the game server and cleans
 * up on sign-out. Login and StartSyncroinzation both run the SignIn coroutine, which passes one
 * Attempt through its steps; a step that fails puts a code into the attempt's response, and the
 * later steps are skipped. The end is FinishLogin or OnQueryFailed. Logout moves the _signOuts
 * counter, and an attempt that finds it changed is cancelled. Init has to come first, since it
 * registers the network adapters and loads the saved session and friends.
 */
#include "server/hub/social_worker.h"

#include "app/platform_kind.h"
#include "app/text/lang_manager.h"
#include "base/json.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/routines/answer.h"
#include "engine/scene/binder.h"
#include "engine/services.h"
#include "platform/network.h"
#include "progress/player_prefs_saver.h"
#include "progress/user_data_holder.h"
#include "server/connection/socket_worker.h"
#include "server/hub/social_data_saver.h"
#include "server/messages/authentication_message.h"
#include "social/adapters/apple_sign_in_adapter.h"
#include "social/adapters/facebook_mobile_adapter.h"
#include "social/adapters/ok_mobile_adapter.h"
#include "social/adapters/vk_mobile_adapter.h"
#include "social/integration.h"
#include "social/viral/viral_controller.h"
#include "social/web_view/web_view_object.h"

namespace bw {
namespace {

// A veteran's sync reply would push everything else out of the diagnostic log.
constexpr size_t LOGGED_REPLY_CHARACTERS = 1000;

const char* WireName(SocialNetworkType network) {
  static constexpr const char* NAMES[] = {"", "fb_mobile", "vk_mobile", "ok_mobile", "apple_mobile"};
  // The enumerator's number is the index, so the names must keep the order of SocialNetworkType,
  // and a new network needs an entry here.
  return NAMES[static_cast<size_t>(network)];
}

const char* WireName(PlatformKind platform) {
  return platform == PlatformKind::Apple ? "ios" : platform == PlatformKind::Android ? "android" : "unknown";
}

AuthenticationMessage MakeSyncMessage(const LoginResponse& login, const std::vector<SocialProfile>& friends) {
  AuthenticationMessage message;
  if (const auto profile = Integration::GetUserProfile()) {
    message.params.first_name = profile->FirstName;
    message.params.last_name = profile->LastName;
  }
  message.params.type = WireName(login.Type);
  message.params.ppid = login.UserId;
  message.params.mobile_platform = WireName(GetPlatformKind());
  for (const SocialProfile& profile : friends) message.params.friends.push_back(profile.Uid);
  UserDataHolder::PrepareMessage(message);
  return message;
}

void LocaliseWebView() {
  WebViewObject::ExitButtonLabel() = LangManager::GetText(LangElement::ButtonLabelClose);
}

}  // namespace

void SocialWorker::Bind(Binder& bind) {
  bind.Child(SocketWorker, "Server");
}

void SocialWorker::Init() {
  Integration::SetAdapterClass<FacebookMobileAdapter>(SocialNetworkType::Facebook);
  Integration::SetAdapterClass<VKMobileAdapter>(SocialNetworkType::VK);
  Integration::SetAdapterClass<OKMobileAdapter>(SocialNetworkType::OK);
  Integration::SetAdapterClass<AppleSignInAdapter>(SocialNetworkType::Apple);
  _socialData = PlayerPrefsSaver::ReadRecord<SocialData>(PlayerPrefsSaver::SOCIAL_DATA_KEY);
  LocaliseWebView();
  SocialDataSaver::ReadData();
  // Copies from the cache that ReadData has just filled, so the order of these lines matters.
  SocialDataSaver::GetSocialData(_friendsProgress, _appFriends, _invitableFriends);
  _userProfile = SocialDataSaver::GetUserProfile();
}

bool SocialWorker::IsLogined() const {
  return Integration::IsLogined();
}

bool SocialWorker::IsInternet() const {
  return GetNetwork().IsReachable();
}

void SocialWorker::SetSocialData(SocialData data) {
  _socialData = std::move(data);
  PlayerPrefsSaver::WriteRecord(PlayerPrefsSaver::SOCIAL_DATA_KEY, _socialData);
}

void SocialWorker::ReportRequestStarted(SocialProccesType type) {
  static constexpr const char* NAMES[] = {"Login", "PostWall", "Invite"};
  Log::Info(Format("social-proccess-stated: {0}", NAMES[static_cast<size_t>(type)]));
  _isProcessContinue[static_cast<size_t>(type)] = true;
  OnSocialProccessChanged.Raise(true, type);
}

void SocialWorker::ReportRequestFinished(SocialProccesType type) {
  _isProcessContinue[static_cast<size_t>(type)] = false;
  OnSocialProccessChanged.Raise(false, type);
}

void SocialWorker::Login(SocialNetworkType type, LoginCallback callback) {
  BeginLogin();
  // Captures by value, because after a sign-out it may run when Login has already returned.
  const auto signIn = [this, type, callback] {
    if (!IsInternet()) return OnQueryFailed(callback, {{CODE_NO_INTERNET, "No internet"}});
    StartRoutine(SignIn(type, callback));
  };
  if (!WasLoginedBefore() || GetCurrentType() == type) return signIn();

  // The old network's late answer would wipe the new session.
  Logout([this, signIn] {
    OnLogoutFinished.Raise(true);
    signIn();
  });
}

void SocialWorker::StartSyncroinzation() {
  BeginLogin();
  // A sync already running is answered like a missing connection. The null callback leaves
  // _isSyncronizationStarted alone, so the running sync keeps its mark, and BeginLogin has already
  // reported a start, which OnQueryFailed closes.
  if (!IsInternet() || _isSyncronizationStarted) return OnQueryFailed(nullptr, {{CODE_NO_INTERNET}});
  _isSyncronizationStarted = true;
  // SignIn calls this on success and on failure alike, so the mark falls either way.
  StartRoutine(SignIn(GetCurrentType(), [this](const LoginResponse&) { _isSyncronizationStarted = false; }));
}

void SocialWorker::BeginLogin() {
  LocaliseWebView();
  ReportRequestStarted(SocialProccesType::Login);
}

Routine SocialWorker::SignIn(SocialNetworkType type, LoginCallback callback) {
  // The counter is noted before the first wait, so a sign-out at a later point shows as a
  // difference.
  Attempt attempt{.signOutsAtStart = _signOuts};
  const Answer<LoginResponse> login;
  Integration::Login({type}, login.Receiver());
  co_await login.Arrival();
  attempt.response = *login;
  // The resource cache has nothing to release first, so only the wait of one frame remains.
  co_await NextFrame();

  // Both friend lists come before the sync, because its message carries the ids in _appFriends.
  if (CanGoOn(attempt)) co_await FetchFriends(&attempt, true);
  if (attempt.response.IsSuccess()) co_await FetchFriends(&attempt, false);
  if (attempt.response.IsSuccess()) co_await SyncWithServer(&attempt);

  if (attempt.response.IsSuccess()) {
    FinishLogin(std::move(callback), attempt.response);
  } else {
    OnQueryFailed(std::move(callback), attempt.response, attempt.signOutsAtStart != _signOuts);
  }
}

bool SocialWorker::CanGoOn(Attempt& attempt) const {
  if (!IsInternet()) attempt.response.Code = CODE_NO_INTERNET;
  // Tested last so that a sign-out outranks a missing connection: with both true, the code ends as
  // CODE_CANCEL.
  if (attempt.signOutsAtStart != _signOuts) attempt.response.Code = LoginResponse::CODE_CANCEL;
  return attempt.response.IsSuccess();
}

Routine SocialWorker::FetchFriends(Attempt* attempt, bool inApp) {
  if (!inApp) Log::Info("START OnGetInvFriendsFinished");
  const Answer<FriendsListResponse> friends;
  Integration::GetFriends({inApp}, friends.Receiver());
  co_await friends.Arrival();
  if (!CanGoOn(*attempt)) co_return;

  if (friends->IsSuccess()) co_return TakeFriends(friends->FriendsList, inApp, attempt->response.Type);
  attempt->response.Code = friends->Code;
  attempt->response.Text = (inApp ? "frnd:" : "inv:") + friends->Text;
}

Routine SocialWorker::SyncWithServer(Attempt* attempt) {
  const Answer<std::string> reply;
  SocketWorker->Sync(MakeSyncMessage(attempt->response, _appFriends), reply.Receiver());
  co_await reply.Arrival();
  // Signed out while the server answered: the reply and the profile belong to a session that has gone.
  if (attempt->signOutsAtStart != _signOuts) {
    attempt->response.Code = LoginResponse::CODE_CANCEL;
    co_return;
  }

  const bool isSynced = TakeSyncReply(*reply);
  _userProfile = Integration::GetUserProfile();
  // The profile is saved even if the server refused the sync; a failed sync changes the code
  // below, not the profile.
  SocialDataSaver::SaveUserProfile(_userProfile);
  if (isSynced) co_return;
  attempt->response.Code = BaseResponse::CODE_HTTP_ERROR;
  attempt->response.Text = "sync:" + attempt->response.Text;
}

bool SocialWorker::TakeSyncReply(const std::string& reply) {
  Log::Info("OnSocketAuthMessageSended " + FirstCharacters(reply, LOGGED_REPLY_CHARACTERS));
  if (reply.empty() || reply == SocketConnector::NO_CONNECTION_RESULT ||
      reply == SocketConnector::TIMEOUT_RESULT)
    return false;
  // A reply that is no JSON object says nothing of the player, so what the last one said stands.
  const std::optional<Json> json = Json::TryParse(reply);
  if (!json || !json->IsObject()) return false;
  ServerDataModel::SocialPlayerData remote;
  remote.ReadFromJsonObject(*json);
  // Taken over before the IsNormal test, so a reply that reports an error still updates this flag.
  _userNeverPlayed = remote.UserNeverPlayed();
  Log::Info(Format("UserNeverPlayed auth got data to SW: {0}", _userNeverPlayed));
  if (!remote.IsNormal()) return false;

  MergeLastLevels(remote.data.friends_last_levels);
  UserDataHolder::RefreshUserProgress(remote);
  return true;
}

void SocialWorker::FinishLogin(LoginCallback callback, LoginResponse response) {
  Log::Info("UserNeverPlayed checking!");
  response.IsTakeReward = NeverLoginedBefore();
  if (response.IsTakeReward) UserDataHolder::OnSucessLoginedFirstTime();
  // PrevType repeats Type because ForgetSession drops Type and keeps PrevType; after a sign-out
  // the last network is still known from it.
  _socialData = {.Type = response.Type,
                 .UserId = response.UserId,
                 .PrevType = response.Type,
                 .AccessToken = response.AccessToken};
  SocialDataSaver::SaveSocialData(_friendsProgress, _appFriends, _invitableFriends);
  ViralController::ReportCountFriendsInGame(static_cast<int>(_appFriends.size()));
  UserDataHolder::TryGiveGoogleAchievementForFriendsOnline(static_cast<int>(_appFriends.size()));
  if (_appFriends.size() > 2) ViralController::Report3FriendsInGame();
  PlayerPrefsSaver::WriteRecord(PlayerPrefsSaver::SOCIAL_DATA_KEY, _socialData);

  // The process is marked finished before the events, so their listeners no longer find this login
  // under way; the callback comes last.
  ReportRequestFinished(SocialProccesType::Login);
  OnLoginFinished.Raise(true);
  OnSyncFinished.Raise(true);
  CallOnce(callback, response);
}

void SocialWorker::OnQueryFailed(LoginCallback callback, const LoginResponse& response, bool isOvertaken) {
  const auto answer = [callback, response] {
    if (callback) Log::Guard([&] { callback(response); });
  };
  // A first sign-in that the network accepted but that never reached the server is undone.
  if (IsLogined() && !WasLoginedBefore() && !isOvertaken) {
    // The callback waits for the network's sign-out here, while the events below don't. An
    // overtaken attempt never gets here: the sign-in it would undo may belong to a newer session.
    Logout(answer);
  } else {
    answer();
  }
  OnSyncFinished.Raise(false);
  OnLoginFinished.Raise(false);
  ReportRequestFinished(SocialProccesType::Login);
}

void SocialWorker::Logout() {
  Logout([this] { OnLogoutFinished.Raise(true); });
}

void SocialWorker::Logout(Action callback) {
  // Cancels attempts under way without waiting for the network. Say an attempt started at 4: this
  // makes it 5, so its next check cancels it. A sync begun before the network answers notes 5 and
  // is cancelled in its turn when ForgetSession makes it 6.
  ++_signOuts;
  Integration::Logout(
      [this, callback](const BaseResponse&) {
        // Has to run before the callback: the one from Login starts a new SignIn, which must note
        // the counter after this last change and must not have its data cleared afterwards.
        ForgetSession();
        if (callback) callback();
      },
      GetCurrentType());
}

void SocialWorker::ForgetSession() {
  // Also ends a sync that began while the network was answering.
  ++_signOuts;
  // The access token is not kept: a signed-out player's token must not stay in the store.
  SetSocialData({.UserId = _socialData.UserId, .PrevType = _socialData.PrevType});
  ViralController::ClearFriendHelper();
  _invitableFriends.clear();
  _appFriends.clear();
  _friendsProgress.clear();
  _userProfile.reset();
  // Ends a sync still in flight as well: its "no connection" arrives on a later frame, when
  // SyncWithServer finds the counter moved and leaves the reply unused.
  SocketWorker->CloseConnection();
  ViralController::ReportClearFriends();
  ViralController::ReportClearCountFriends();
  // The lists cleared above are this object's own copies; the cached ones go here.
  SocialDataSaver::Clear();
}

}  // namespace bw
