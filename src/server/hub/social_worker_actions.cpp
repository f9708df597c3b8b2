/*
 * Carries out what the windows ask of a social network: wall posts, invites, app requests and
 * friend lists. The overloads that take a callback go through WhenSignedIn, which checks the
 * connection, acts at once if the player is signed in, and otherwise lets them choose a network
 * and signs in first. The overloads that take a pointer call those and turn the answer into an
 * event. The two queries at the end need only a connection and go to the game server through
 * SocketWorker.
 */
#include "app/app_controller.h"
#include "app/platform_kind.h"
#include "app/support/device_id_bridge.h"
#include "app/text/lang_manager.h"
#include "engine/services.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "progress/user_data_holder.h"
#include "server/connection/socket_worker.h"
#include "server/hub/social_worker.h"
#include "server/messages/server_messages.h"
#include "social/integration.h"
#include "social/sign_in/auth_window.h"
#include "ui/windows/info_window.h"
#include "ui/windows/windows_controller.h"

namespace bw {

// When the player is already signed in, `act` runs before this returns, so a caller must set up
// its own state first.
void SocialWorker::WhenSignedIn(Action act, ResponseCallback fail) {
  if (!IsInternet()) {
    CallOnce(fail, BaseResponse{CODE_NO_INTERNET, "No internet"});
    return ShowNoInternetMessage();
  }
  if (IsLogined()) return act();

  const auto onLogin = [act, fail](const LoginResponse& login) {
    if (login.IsSuccess()) return act();
    if (!fail) return;
    // The sign-in's cancel code becomes CODE_USER_CANCEL here, so those who called an action have
    // one code to test for.
    if (login.Code == LoginResponse::CODE_CANCEL) return fail({CODE_USER_CANCEL, "Cancel"});
    fail(login);
  };
  ChooseSocialNetwork([this, onLogin](SocialNetworkType network) {
    // Choosing no network counts as a cancelled sign-in and takes the same path through onLogin as
    // a cancel inside Login.
    if (network == SocialNetworkType::None) return onLogin({{LoginResponse::CODE_CANCEL}});
    Login(network, onLogin);
  });
}

void SocialWorker::PostWall(const PostWallData& post, ResponseCallback callback) {
  ReportRequestStarted(SocialProccesType::PostWall);
  // Passed on both as the network's answer and as the sign-in failure, so the process reported as
  // started is also reported as finished when the post is never sent.
  const auto finish = [this, callback](const BaseResponse& response) {
    ReportRequestFinished(SocialProccesType::PostWall);
    if (callback) callback(response);
  };
  WhenSignedIn([post, finish] { Integration::WallPost(post, finish); }, finish);
}

void SocialWorker::Invite(const InviteData& invite, ResponseCallback callback) {
  WhenSignedIn([invite, callback] { Integration::InviteFriends(invite, callback); }, callback);
}

void SocialWorker::Request(const InviteData& data, ResponseCallback callback) {
  WhenSignedIn([data, callback] { Integration::AppRequest(data, callback); }, callback);
}

// A failed sign-in is wrapped in a friends response. The callback is called there without a check,
// so it has to be set.
void SocialWorker::GetFriends(GetFriendsOptions options, FriendsCallback callback) {
  WhenSignedIn([options, callback] { Integration::GetFriends(options, callback); },
               [callback](const BaseResponse& failure) { callback({failure}); });
}

void SocialWorker::PostWall(const PostWallDataPtr& data) {
  PostWall(*data,
           [this, data](const BaseResponse& response) { OnPostFinished.Raise(response.IsSuccess(), data); });
}

void SocialWorker::Invite(const InviteDataPtr& invite) {
  Invite(*invite, [this, invite](const BaseResponse& response) {
    OnFriendsInviteFinished.Raise(response.IsSuccess(), invite);
    // Counted in this overload only; invites sent through the callback form leave the achievement
    // alone.
    if (response.IsSuccess()) UserDataHolder::GoogleAchievementsFriendsInvite(0);
  });
}

void SocialWorker::Request(const InviteDataPtr& data) {
  Request(*data, [this, data](const BaseResponse& response) {
    OnFriendsRequestFinished.Raise(response.IsSuccess(), data);
  });
}

// With no menu callback the window only hands the choice over, and leaves the sign-in to the caller.
void SocialWorker::ChooseSocialNetwork(NetworkCallback callback) {
  AuthWindow::Show(std::move(callback), AuthWindowDocking::Other, nullptr);
}

void SocialWorker::LoginAnyPlace(AuthWindowDocking parrentReason) {
  // The empty lambda does nothing itself, but passing it instead of nullptr keeps the window out
  // of the mode that only hands the choice over.
  AuthWindow::Show(nullptr, parrentReason, [] {});
}

void SocialWorker::ShowNoInternetMessage() const {
  InfoWindow::ShowNoInternet();
}

void SocialWorker::ShowInviteFriendsWindow() {
  // The type comes from the saved session, so the player may not be signed in during this run;
  // Invite then signs them in first. For networks not named here, None included, nothing opens.
  const SocialNetworkType network = GetCurrentType();
  if (network == SocialNetworkType::VK) {
    WindowsController::GetInstance().ShowWindow(WindowType::VkInvite);
  } else if (network == SocialNetworkType::Facebook || network == SocialNetworkType::OK) {
    Invite(std::make_shared<InviteData>(LangManager::GetText(LangElement::invite_friends_message),
                                        Integration::NetworkSetting(network, "gamePage")));
  }
}

void SocialWorker::GetRealTime(ReplyCallback callback) {
  // Offline the callback is dropped without a call, so a caller must not wait for it.
  if (!IsInternet()) return;
  const std::string uid = GetPlatformKind() == PlatformKind::Android
                              ? AppController::GetInstance().IdBridge->GetAndroidID()
                              : GetDevice().DeviceId();
  SocketWorker->GetRealTime(RealTimeMessage({.uid = uid}).ToJsonString(), std::move(callback));
}

void SocialWorker::GetSalesSchedule(const std::string& scheduleVersion, ReplyCallback callback) {
  if (!IsInternet()) return;
  const SalesScheduleMessage message({GetSettings().GetString("application.version"), scheduleVersion});
  SocketWorker->GetSalesSchedule(message.ToJsonString(), std::move(callback));
}

}  // namespace bw
