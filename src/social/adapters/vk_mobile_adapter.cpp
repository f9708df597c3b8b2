/*
 * Connects the player to VK: the SDK handles sign-in and app requests, and plain HTTP the rest.
 * Login tries the saved session and then LoginWithSdk. The SDK's events, wired in OnEnable, reach
 * _sdkLoginCallback, and GetTokenCallback turns the token into a profile and a stored session. The
 * started flag, the watchdog and that callback together track one pending sign-in, so they have to
 * change together. Judged and DescribeError find the errors that arrive inside good replies.
 * Pictures from elsewhere are uploaded before a post, and requests may need the player's consent
 * on a web page.
 */
#include "social/adapters/vk_mobile_adapter.h"

#include <algorithm>

#include "base/cipher.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/routines/answer.h"
#include "engine/services.h"
#include "social/contract/network_profiles.h"

namespace bw {
namespace {

constexpr SocialNetworkType NETWORK = SocialNetworkType::VK;
constexpr const char* VK_KEY = "VK";
constexpr const char* VK_API_VERSION = "5.131";
constexpr const char* USERS_GET = "users.get";
constexpr const char* PROFILE_FORMAT = "first_name,last_name,photo_medium,sex,bdate,city,country";
constexpr const char* HELP_TEXT = "Привет, мне нужна твоя помощь в игре!";
constexpr size_t PROFILES_IN_A_REQUEST = 1000;
constexpr int ERROR_ILLEGAL_TOKEN = 5;
constexpr int ERROR_NEEDS_CONFIRMATION = 17;
constexpr float WATCHDOG_SECONDS = 2;
constexpr float LOGOUT_SECONDS = 0.3f;

HttpRequest MakePhotoUpload(const std::string& url, const std::string& pictureUrl, const std::string& bytes) {
  // Hashing the content gives a boundary that is very unlikely to occur inside it. The header and
  // the body must name the same one.
  const std::string boundary = Cipher::Md5Hex(bytes);
  const std::string body = Format(
      "--{0}\r\nContent-Disposition: form-data; name=\"photo\"; "
      "filename=\"photo.{1}\"\r\n\r\n{2}\r\n--{0}--\r\n",
      boundary, pictureUrl.ends_with(".png") ? "png" : "jpg", bytes);
  return HttpRequest::Post(url, body, "multipart/form-data; boundary=" + boundary);
}

// The text split at every "#", "&" and "?".
std::vector<std::string> Pieces(std::string text) {
  std::ranges::replace(text, '#', '&');
  std::ranges::replace(text, '?', '&');
  return Split(text, '&');
}

// What the SDK's error parser gives: the reply's "error"."error_code", 0 without one.
int ErrorCode(const Json& reply) {
  return reply["error"].GetInt("error_code");
}

}  // namespace

VKMobileAdapter::VKMobileAdapter()
    : WebApiAdapter(NETWORK, VK_KEY, "Restored session"), _sdk(GetNetwork(), Setting("sdk")) {}

void VKMobileAdapter::OnEnable() {
  // Copies are called: a callback may start the next sign-in from inside itself.
  Listen(_sdk.LoggedIn, [this] {
    // Cleared before the callback runs: if the callback starts a new sign-in, clearing afterwards
    // would wipe that one's flag and watchdog.
    ClearSdkFlags();
    // The token is dressed up as a query so that FindAccessToken can read it like the text of a
    // redirect.
    if (const SdkLoginCallback callback = _sdkLoginCallback) callback("access_token=" + _sdk.AccessToken());
  });
  Listen(_sdk.AccessDenied, [this] {
    ClearSdkFlags();
    // No text stands for a cancel in GetTokenCallback.
    if (const SdkLoginCallback callback = _sdkLoginCallback) callback(std::nullopt);
  });
  Listen(_sdk.LoggedOut, [this] {
    ClearSdkFlags();
    if (const Action callback = _sdkLogoutCallback) callback();
  });
}

// Leaves _sdkLoginCallback in place, so a later event of the SDK can still reach it.
void VKMobileAdapter::ClearSdkFlags() {
  _isLoginWithSDKStarted = false;
  _watchdog.Stop();
}

std::string VKMobileAdapter::PrepareRequest(std::string_view methodName, const Query& args) const {
  return Format("{0}/method/{1}?{2}", Setting("apiHost"), methodName, JoinQuery(args));
}

std::string VKMobileAdapter::DescribeError(const Reply& reply) const {
  const Json told = Json::ParseObjectOrEmpty(reply.body);
  // A body without an error object is handed on whole; otherwise the text is the code in brackets
  // followed by the message.
  if (!told["error"].IsObject()) return reply.body;
  return Format("({0}){1}", told["error"].GetString("error_code"), told["error"].GetString("error_msg"));
}

BaseResponse VKMobileAdapter::Explained(const Reply& reply) const {
  // Only an HTTP error with a body has something to explain; successes, timeouts and empty replies
  // pass through unchanged.
  if (reply.result.Code != BaseResponse::CODE_HTTP_ERROR || reply.body.empty()) return reply.result;
  return {BaseResponse::CODE_HTTP_ERROR, DescribeError(reply)};
}

// VK answers its errors with a plain 200: read as a success, a refused post or check would pass for done.
BaseResponse VKMobileAdapter::Judged(const Reply& reply) const {
  // The "response" key is the proof of success. A reply that arrived well without it becomes an
  // HTTP error.
  if (!reply.result.IsSuccess() || reply.json.Has("response")) return Explained(reply);
  return {BaseResponse::CODE_HTTP_ERROR, DescribeError(reply)};
}

std::string VKMobileAdapter::ProfileUrl(const std::string& token) const {
  return PrepareRequest(USERS_GET,
                        {{"fields", PROFILE_FORMAT}, {"access_token", token}, {"v", VK_API_VERSION}});
}

std::optional<SocialProfile> VKMobileAdapter::ReadOwnProfile(const Json& reply) const {
  const std::vector<Json>& profiles = reply.GetArray("response");
  // An error reply has no "response" list, so it ends here as no profile.
  if (profiles.empty()) return std::nullopt;
  return ReadProfile<VKSocialProfile>(profiles.front());
}

bool VKMobileAdapter::CheckIsIllegalTokenError(const std::string& responceText) const {
  return Json::ParseObjectOrEmpty(responceText)["error"].GetInt("error_code") == ERROR_ILLEGAL_TOKEN;
}

BaseResponse VKMobileAdapter::JudgeCheck(const Reply& reply, bool isSamePlayer) const {
  const BaseResponse result = Judged(reply);
  if (!result.IsSuccess() || isSamePlayer) return result;
  // Another player's profile gives an unknown error. A reply without any readable profile gives an
  // HTTP error, the code for which RecoverSession starts a new sign-in through the SDK.
  return {ReadOwnProfile(reply.json) ? BaseResponse::UNKNOWN_ERROR : BaseResponse::CODE_HTTP_ERROR};
}

bool VKMobileAdapter::RecoverSession(int code, const LoginCallback& callback) {
  if (code != BaseResponse::CODE_HTTP_ERROR) return false;
  LoginWithSdk(callback);
  return true;
}

void VKMobileAdapter::Login(LoginCallback callback) {
  if (!TryRestoreSession(callback)) LoginWithSdk(std::move(callback));
}

void VKMobileAdapter::LoginWithSdk(LoginCallback callback) {
  // A sign-in still pending would otherwise never hear back once its callback is replaced.
  if (const SdkLoginCallback pending = _isLoginWithSDKStarted ? _sdkLoginCallback : nullptr) {
    ClearSdkFlags();
    pending(std::nullopt);
  }
  // The caller hears the first outcome only; a later event of the SDK still takes its token.
  const auto answered = std::make_shared<bool>(false);
  _sdkLoginCallback = [this, answered, callback](const std::optional<std::string>& text) {
    GetTokenCallback(text.value_or(""), [answered, callback](const LoginResponse& response) {
      if (!std::exchange(*answered, true)) callback(response);
    });
  };
  // Set before the SDK is called, so that an event raised inside Login finds the flag up and can
  // clear it.
  _isLoginWithSDKStarted = true;
  _sdk.Login(_appId, _scope);
}

// A player can come back from the network's screen without the SDK ever saying so.
void VKMobileAdapter::OnApplicationPause(bool paused) {
  // Acts only on the return to the game with a sign-in pending. A watchdog that already runs keeps
  // its first deadline, and an event of the SDK within the two seconds stops it through
  // ClearSdkFlags.
  if (paused || !_isLoginWithSDKStarted || _watchdog.IsRunning()) return;
  bw::Log::Info("Wait timeout started");
  _watchdog = After(WATCHDOG_SECONDS, [this] {
    if (!_isLoginWithSDKStarted) return;
    _isLoginWithSDKStarted = false;
    // The callback is taken out as it is called, so a late event of the SDK finds nothing left to
    // call unless a new sign-in has begun.
    if (const SdkLoginCallback callback = std::exchange(_sdkLoginCallback, nullptr)) callback(std::nullopt);
  });
}

std::optional<std::string> VKMobileAdapter::FindAccessToken(const std::string& text) {
  // In "x#access_token=abc&state=0" the pieces are "x", "access_token=abc" and "state=0", and the
  // result is "abc". A value that itself contains "=" splits into three parts and is passed over.
  for (const std::string& piece : Pieces(text)) {
    const std::vector<std::string> parts = Split(piece, '=');
    if (parts.size() == 2 && parts[0] == "access_token") return parts[1];
  }
  return std::nullopt;
}

void VKMobileAdapter::GetTokenCallback(const std::string& text, const LoginCallback& callback) {
  // Empty text means the player or the watchdog ended the sign-in; text without a token gets a
  // default response instead.
  if (text.empty()) return callback({{LoginResponse::CODE_CANCEL, "Cancel"}});
  const std::optional<std::string> token = FindAccessToken(text);
  if (!token) return callback({});
  _isLogined = true;
  // Has to be set before GetUserProfile, which builds its address from this field.
  _accessToken = *token;
  GetUserProfile({}, [this, callback](const ProfileResponse& response) {
    OnGetUserProfileTokenFinished(response, callback);
  });
}

void VKMobileAdapter::OnGetUserProfileTokenFinished(const ProfileResponse& response,
                                                    const LoginCallback& callback) {
  if (response.Code == BaseResponse::CODE_TIMEOUT) return callback({{response.Code, "Timeout"}});
  if (response.Code == BaseResponse::CODE_HTTP_ERROR) return callback({{response.Code, ""}});
  if (!response.IsSuccess()) return callback({});
  if (!response.Profile) return callback({{BaseResponse::CODE_HTTP_ERROR, ""}});
  // Only a reply with a profile gets this far. The player's id comes from that profile, not from
  // the SDK, and is set before the session is stored.
  _userID = response.Profile->Uid;
  _userProfile = response.Profile;
  StoreSession();
  callback(SignedIn(response.Text));
}

void VKMobileAdapter::Logout(ResponseCallback callback) {
  EndSession();
  After(LOGOUT_SECONDS, [this, callback] {
    // The session ends at once and the SDK follows after the delay. The callback is put in place
    // just before Logout, since the LoggedOut event is what answers the caller.
    _sdkLogoutCallback = [this, callback] { FinishLogout(callback); };
    _sdk.Logout();
  });
}

// Leaves the player's profile as it was.
void VKMobileAdapter::GetUserProfile(GetProfileOptions, ProfileCallback callback) {
  Get(ProfileUrl(_accessToken), [this, callback](const Reply& reply) {
    ProfileResponse response{reply.result};
    if (response.Code == BaseResponse::CODE_TIMEOUT) response.Text.clear();
    if (response.IsSuccess()) {
      bw::Log::Info(reply.body);
      response.Profile = ReadOwnProfile(reply.json);
      // An error that came in a good reply leaves no profile, and is turned into an HTTP error so
      // that it does not pass for success.
      if (!response.Profile) response = {{BaseResponse::CODE_HTTP_ERROR, ""}};
    }
    if (!reply.body.empty()) bw::Log::Info(reply.body);
    callback(response);
  });
}

void VKMobileAdapter::GetFriends(GetFriendsOptions options, FriendsCallback callback) {
  Get(PrepareRequest(options.InApp ? "friends.getAppUsers" : "friends.get",
                     {{"access_token", _accessToken}, {"v", VK_API_VERSION}}),
      [this, options, callback](const Reply& reply) {
        if (!reply.result.IsSuccess()) return callback({Explained(reply)});
        // The two methods nest the ids differently: one puts the list directly in "response", the
        // other under its "items".
        GetProfiles(
            options.InApp ? reply.json.GetStrings("response") : reply.json["response"].GetStrings("items"),
            callback);
      });
}

void VKMobileAdapter::GetProfiles(std::vector<std::string> ids, const FriendsCallback& callback) {
  if (ids.empty()) return callback({{BaseResponse::CODE_SUCCESS, "no friends"}});
  // Keeps the first 1000 ids. The smaller number is needed because resize to 1000 alone would pad
  // a shorter list with empty ids.
  ids.resize(std::min(ids.size(), PROFILES_IN_A_REQUEST));
  const Query args = {{"fields", PROFILE_FORMAT},
                      {"v", VK_API_VERSION},
                      {"access_token", _accessToken},
                      {"user_ids", Join(ids, ",")}};
  Get(PrepareRequest(USERS_GET, args), [this, callback](const Reply& reply) {
    callback({Explained(reply), ReadProfiles<VKSocialProfile>(reply.json["response"])});
  });
}

void VKMobileAdapter::PostWall(const PostWallData& post, ResponseCallback callback) {
  const PostWallData::Content content = post.GetData(NETWORK);
  // A picture such as "photo-12_34" already names a photo held by the network and is attached as
  // it is, as is an empty one; any other is taken for an address and uploaded first.
  if (content.picture.empty() || Contains(content.picture, "photo-")) return Post(content, callback);
  // The routine goes on after this call has returned, so it takes its content and callback by
  // value; references would be left dangling at the first wait.
  StartRoutine(UploadAndPost(content, std::move(callback)));
}

void VKMobileAdapter::Post(const PostWallData::Content& content, const ResponseCallback& callback) {
  Query args = {{"access_token", _accessToken},
                {"message", EscapeUrl(content.message + " " + content.link)},
                {"v", VK_API_VERSION}};
  // Trimming removes the comma that an empty side leaves: no picture and link L give "L", and two
  // empty sides give nothing, in which case the argument is left out.
  const std::string attachments = Trim(content.picture + "," + content.link, ",");
  if (!attachments.empty()) args.emplace_back("attachments", attachments);
  Get(PrepareRequest("wall.post", args), [this, callback](const Reply& reply) { callback(Judged(reply)); });
}

// A post can only carry a photo that the network holds.
Routine VKMobileAdapter::UploadAndPost(PostWallData::Content content, ResponseCallback callback) {
  const Query session = {{"access_token", _accessToken}, {"v", VK_API_VERSION}};
  // Each step feeds the next: the first reply holds the upload address, the second the picture's
  // bytes, the third a receipt and the fourth the saved photo's ids. Any failure answers the
  // caller and ends the routine.
  const Answer<Reply> server, picture, upload, saved;
  Get(PrepareRequest("photos.getWallUploadServer", session), server.Receiver());
  co_await server.Arrival();
  if (!Judged(*server).IsSuccess()) co_return callback(Judged(*server));

  Get(content.picture, picture.Receiver());
  co_await picture.Arrival();
  if (!picture->result.IsSuccess()) co_return callback(picture->result);

  Send(MakePhotoUpload(server->json["response"].GetString("upload_url"), content.picture, picture->body), {},
       upload.Receiver());
  co_await upload.Arrival();
  // The upload reply keeps its fields at the top level, without "response", so Judged would refuse
  // even a good one.
  if (!upload->result.IsSuccess()) co_return callback(upload->result);

  Query receipt = session;
  for (const char* key : {"server", "photo", "hash"})
    receipt.emplace_back(key, EscapeUrl(upload->json.GetString(key)));
  Get(PrepareRequest("photos.saveWallPhoto", receipt), saved.Receiver());
  co_await saved.Arrival();
  if (!Judged(*saved).IsSuccess()) co_return callback(Judged(*saved));

  const Json& photo = saved->json["response"][0];
  // With owner 12 and id 34 the picture becomes "photo12_34", the form that Post attaches.
  content.picture = Format("photo{0}_{1}", photo.GetString("owner_id"), photo.GetString("id"));
  Post(content, callback);
}

void VKMobileAdapter::Invite(const InviteData& invite, ResponseCallback callback) {
  SendToFirst(invite, HELP_TEXT, "invite", std::move(callback));
}

void VKMobileAdapter::FriendsRequest(const InviteData& invite, ResponseCallback callback) {
  SendToFirst(invite, invite.GetData(NETWORK).message, "request", std::move(callback));
}

void VKMobileAdapter::SendToFirst(const InviteData& invite, const std::string& text, const char* type,
                                  ResponseCallback callback) {
  // Only the first id gets the request, however many are given; without any, the caller gets a
  // default response.
  if (invite.UserIds.empty()) return callback({});
  const auto answer = [callback](const Json& reply) {
    callback({reply.Has("error") ? BaseResponse::UNKNOWN_ERROR : BaseResponse::CODE_SUCCESS});
  };
  // Built once, because after the player's consent the very same request has to be sent again.
  const std::string request = AppRequest(invite.UserIds.front(), text, type);
  _sdk.Call(request, [this, request, answer, callback](const Json& reply) {
    // Any reply other than the demand for confirmation is final, and the presence of "error" alone
    // decides whether it failed.
    if (ErrorCode(reply) != ERROR_NEEDS_CONFIRMATION) return answer(reply);
    OpenConfirmation(reply, [this, request, answer, callback](bool approved) {
      if (!approved) return callback({});
      bw::Log::Info("User approve with invite. Send!");
      // The network can still refuse the request after its page said yes, and a refused invite is no success.
      _sdk.Call(request, answer);
    });
  });
}

std::string VKMobileAdapter::AppRequest(const std::string& userId, const std::string& text,
                                        const char* type) const {
  const Query args = {{"access_token", _accessToken},
                      {"text", text},
                      {"type", type},
                      {"user_id", userId},
                      {"v", VK_API_VERSION}};
  // Only the method and its query, without a host, since this text goes to the SDK's Call and not
  // to an HTTP request.
  return "apps.sendRequest?" + JoinQuery(args);
}

void VKMobileAdapter::OpenConfirmation(const Json& reply, BoolCallback callback) {
  CreateWebView(reply["error"].GetString("redirect_uri"), Setting("oauthHost") + "/blank.html",
                [callback](const std::optional<std::string>& page) {
                  // A page closed by the player gives no address, which counts as a refusal.
                  callback(Contains(page.value_or(""), "success=1"));
                });
}

void VKMobileAdapter::StartRequestHelpQuery(BoolCallback onRequestWindowClosed,
                                            std::vector<std::string> uids) {
  // Starts with false because nothing has been sent yet.
  HelpRequestQuery(std::move(uids), std::move(onRequestWindowClosed), false);
}

// Asks the friends one after another, each call handing the rest of the list to the next. The flag
// tells whether at least one request went through, and is what the caller hears at the end. With
// three friends and a refusal at the second, the caller hears true and the third is never asked; a
// refusal at the first gives false.
void VKMobileAdapter::HelpRequestQuery(std::vector<std::string> friends, BoolCallback onRequestWindowClosed,
                                       bool requestOnce) {
  if (friends.empty()) return onRequestWindowClosed(requestOnce);
  const std::string request = AppRequest(friends.front(), HELP_TEXT, "request");
  _sdk.Call(request, [=, this](const Json& reply) {
    // Captures copies, as the reply may come after this call has returned and its list is gone.
    const auto next = [=, this] {
      HelpRequestQuery({friends.begin() + 1, friends.end()}, onRequestWindowClosed, true);
    };
    const auto fail = [=] {
      bw::Log::Info("VK Invite fail requestOnce 1 " + ToText(requestOnce));
      onRequestWindowClosed(requestOnce);
    };
    // A reply that asks for no confirmation has no page to open, and the chain would wait for it forever:
    // it counts as the invites count it.
    if (ErrorCode(reply) != ERROR_NEEDS_CONFIRMATION) return reply.Has("error") ? fail() : next();
    OpenConfirmation(reply, [=, this](bool approved) {
      if (!approved) return fail();
      // The consent alone counts as sent: the chain moves on without waiting for the reply to this
      // second call.
      _sdk.Call(request, [](const Json&) {});
      next();
    });
  });
  bw::Log::Info("HelpRequestQuery");
}

void VKMobileAdapter::PerformIsMember(const std::string& groupId, HttpCallback callback) {
  const Query args = {{"user_id", _userID}, {"group_id", groupId}, {"extended", "0"}, {"v", VK_API_VERSION}};
  StartWebRequest(HttpRequest::Get(PrepareRequest("groups.isMember", args)), std::move(callback));
}

void VKMobileAdapter::PerformJoinGroup(const std::string& groupId, HttpCallback callback) {
  const auto request = [&](const std::string& token) {
    return PrepareRequest("groups.join",
                          {{"group_id", groupId}, {"access_token", token}, {"v", VK_API_VERSION}});
  };
  // Logged with an empty token, so that the player's real one stays out of the log; only the
  // request below carries it.
  bw::Log::Info("request: " + request(""));
  StartWebRequest(HttpRequest::Get(request(_accessToken)), std::move(callback));
}

}  // namespace bw
