/*
 * Signs the player in to Facebook, opens its share and request dialogs and reads friends over
 * HTTP. Login first brings the SDK up; LoginInitialized then tries the saved session, next a token
 * the SDK already holds, and the login dialog last. The latter two meet in TakeSdkToken, which
 * hands the token to the base class. ProfileUrl, ReadOwnProfile, JudgeCheck and RecoverSession
 * supply the parts of the shared session logic that differ for this network.
 */
#include "social/adapters/facebook_mobile_adapter.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/services.h"
#include "social/contract/network_profiles.h"
#include "social/viral/viral_controller.h"

namespace bw {
namespace {

constexpr SocialNetworkType NETWORK = SocialNetworkType::Facebook;
constexpr const char* FB_KEY = "FB";
constexpr const char* PROFILE_FORMAT = "name,picture.width(100).height(100),first_name,last_name,gender";
constexpr float LOGOUT_SECONDS = 1;
// The network lists only the friends who play too. Asked for all of them, the adapter answers at once, with
// nobody and the network's own reply text.
constexpr const char* NO_FRIENDS_OUTSIDE_THE_GAME = "stub for Facebook";

bool IsAbsolute(const std::string& url) {
  return url.starts_with("http://") || url.starts_with("https://");
}

}  // namespace

FacebookMobileAdapter::FacebookMobileAdapter()
    : WebApiAdapter(NETWORK, FB_KEY, "Restore session"), _sdk(GetNetwork(), Setting("sdk")) {}

std::string FacebookMobileAdapter::PrepareRequset(std::string_view query, const Query& args) const {
  return Format("{0}/v3.1{1}?{2}", Setting("apiHost"), query, JoinQuery(args));
}

std::string FacebookMobileAdapter::ProfileUrl(const std::string& token) const {
  return PrepareRequset("/me", {{"fields", PROFILE_FORMAT}, {"access_token", token}});
}

std::optional<SocialProfile> FacebookMobileAdapter::ReadOwnProfile(const Json& reply) const {
  // An error reply has no id, so it is told apart from a profile here.
  if (reply.GetString("id").empty()) return std::nullopt;
  return ReadProfile<FacebookSocialProfile>(reply);
}

bool FacebookMobileAdapter::CheckIsIllegalTokenError(const std::string& responceText) const {
  return Json::ParseObjectOrEmpty(responceText)["error"].GetString("type") == "OAuthException";
}

// A failed request keeps its own code and text. A good reply that belongs to another player is
// turned into an unknown error.
BaseResponse FacebookMobileAdapter::JudgeCheck(const Reply& reply, bool isSamePlayer) const {
  if (!reply.result.IsSuccess()) return reply.result;
  return {isSamePlayer ? BaseResponse::CODE_SUCCESS : BaseResponse::UNKNOWN_ERROR};
}

bool FacebookMobileAdapter::RecoverSession(int code, const LoginCallback& callback) {
  // Or the SDK would offer the rejected token to the next sign-in.
  if (code == LoginResponse::CODE_ILLEGAL_TOKEN) _sdk.LogOut();
  // A rejected token ends here with false, after the SDK has been logged out; only an HTTP error
  // leads on to the dialog.
  if (code != BaseResponse::CODE_HTTP_ERROR) return false;
  ShowLoginDialog(callback);
  return true;
}

void FacebookMobileAdapter::Login(LoginCallback callback) {
  if (_sdk.IsInitialized()) return LoginInitialized(callback);
  _sdk.Init([this, callback] {
    // Init calls back without a verdict, so its outcome is read from the SDK's state.
    if (!_sdk.IsInitialized())
      return callback({{BaseResponse::UNKNOWN_ERROR, "failed to init facebook sdk plugin"}});
    LoginInitialized(callback);
    // Reached only when this login brought the SDK up; a later Login takes the early return above
    // and does not activate the app again.
    _sdk.ActivateApp();
  });
}

void FacebookMobileAdapter::LoginInitialized(const LoginCallback& callback) {
  if (TryRestoreSession(callback)) return;
  if (_sdk.IsLoggedIn()) return TakeSdkToken(callback);
  ShowLoginDialog(callback);
}

void FacebookMobileAdapter::ShowLoginDialog(const LoginCallback& callback) {
  _sdk.LogInWithReadPermissions(SplitNonEmpty(_scope, ','),
                                [this, callback](const FacebookSdk::Result& result) {
                                  // The order matters: an error also leaves the player signed out,
                                  // and would pass for a cancel if the state were looked at first.
                                  if (!result.error.empty())
                                    return callback({{BaseResponse::CODE_HTTP_ERROR, result.error}});
                                  if (!_sdk.IsLoggedIn())
                                    return callback({{LoginResponse::CODE_CANCEL, "Cancel"}});
                                  TakeSdkToken(callback);
                                });
}

void FacebookMobileAdapter::TakeSdkToken(const LoginCallback& callback) {
  LoginWithToken(_sdk.AccessToken(), [callback](const LoginResponse& response) {
    // A failure is passed on with its code alone; the text is dropped.
    callback(response.IsSuccess() ? response : LoginResponse{{response.Code}});
  });
}

void FacebookMobileAdapter::Logout(ResponseCallback callback) {
  bw::Log::Info("Facebook mobile adapter: logout called");
  EndSession();
  // Logout can come before any Login has brought the SDK up, so Init goes first. LogOut takes no
  // callback, hence the fixed wait of a second before FinishLogout.
  _sdk.Init([this, callback] {
    _sdk.LogOut();
    After(LOGOUT_SECONDS, [this, callback] { FinishLogout(callback); });
  });
}

void FacebookMobileAdapter::GetFriends(GetFriendsOptions options, FriendsCallback callback) {
  if (!options.InApp) return callback({{BaseResponse::CODE_SUCCESS, NO_FRIENDS_OUTSIDE_THE_GAME}});
  Get(PrepareRequset("/me/friends", {{"access_token", _accessToken}, {"fields", PROFILE_FORMAT}}),
      [callback](const Reply& reply) {
        callback({reply.result, ReadProfiles<FacebookSocialProfile>(reply.json["data"])});
      });
}

void FacebookMobileAdapter::PostWall(const PostWallData& post, ResponseCallback callback) {
  const auto [message, link, picture] = post.GetData(NETWORK);
  // The dialog opens only when both addresses are absolute. An empty picture, or one given as a
  // photo id, is answered with a default response and nothing is shown.
  if (!IsAbsolute(link) || !IsAbsolute(picture)) return callback({});
  _sdk.ShareLink({link, post.CaptionSet.Get(NETWORK), message, picture},
                 [callback](const FacebookSdk::Result& result) {
                   if (!result.error.empty()) return callback({BaseResponse::CODE_HTTP_ERROR, result.error});
                   // A cancelled dialog arrives without an error; its only sign is this flag in
                   // the raw reply.
                   if (Json::ParseObjectOrEmpty(result.rawResult).GetBool("cancelled")) return callback({});
                   callback({BaseResponse::CODE_SUCCESS, result.rawResult});
                 });
}

void FacebookMobileAdapter::Invite(const InviteData& invite, ResponseCallback callback) {
  // The filter offers only people who do not have the app yet, whereas FriendsRequest names its
  // recipients by id.
  SendAppRequest({.message = invite.GetData(NETWORK).message, .filters = {"app_non_users"}},
                 std::move(callback));
}

void FacebookMobileAdapter::FriendsRequest(const InviteData& invite, ResponseCallback callback) {
  SendAppRequest({.message = invite.GetData(NETWORK).message, .to = invite.UserIds}, std::move(callback));
}

void FacebookMobileAdapter::SendAppRequest(const FacebookSdk::Request& request, ResponseCallback callback) {
  _sdk.AppRequest(request, [callback](const FacebookSdk::Result& result) {
    if (!result.to.empty()) ViralController::SetTractorInvites(result.to);
    if (!result.error.empty()) return callback({BaseResponse::CODE_HTTP_ERROR, result.error});
    // A request counts as sent only when the reply carries its id; a reply with neither an error
    // nor an id becomes an unknown error.
    const bool isSent = !Json::ParseObjectOrEmpty(result.rawResult).GetString("request").empty();
    callback({isSent ? BaseResponse::CODE_SUCCESS : BaseResponse::UNKNOWN_ERROR, result.rawResult});
  });
}

}  // namespace bw
