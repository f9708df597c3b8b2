#include "social/adapters/vk_mobile_adapter.h"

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
  const std::string boundary = Cipher::Md5Hex(bytes);
  const std::string body = Format(
      "--{0}\r\nContent-Disposition: form-data; name=\"photo\"; "
      "filename=\"photo.{1}\"\r\n\r\n{2}\r\n--{0}--\r\n",
      boundary, pictureUrl.ends_with(".png") ? "png" : "jpg", bytes);
  return HttpRequest::Post(url, body, "multipart/form-data; boundary=" + boundary);
}

}  // namespace

VKMobileAdapter::VKMobileAdapter()
    : WebApiAdapter(NETWORK, VK_KEY, "Restored session"), _sdk(GetNetwork(), Setting("sdk")) {}

void VKMobileAdapter::OnEnable() {
  Listen(_sdk.LoggedIn, [this] { EndSdkLogin(_sdk.AccessToken()); });
  Listen(_sdk.AccessDenied, [this] { EndSdkLogin({}); });
}

std::string VKMobileAdapter::PrepareRequest(std::string_view methodName, const Query& args) const {
  return Format("{0}/method/{1}?{2}", Setting("apiHost"), methodName, JoinQuery(args));
}

std::string VKMobileAdapter::DescribeError(const Reply& reply) const {
  const Json told = Json::ParseObjectOrEmpty(reply.body);
  if (!told["error"].IsObject()) return reply.body;
  return Format("({0}){1}", told["error"].GetString("error_code"), told["error"].GetString("error_msg"));
}

BaseResponse VKMobileAdapter::Explained(const Reply& reply) const {
  if (reply.result.Code != BaseResponse::CODE_HTTP_ERROR || reply.body.empty()) return reply.result;
  return {BaseResponse::CODE_HTTP_ERROR, DescribeError(reply)};
}

BaseResponse VKMobileAdapter::Judged(const Reply& reply) const {
  if (!reply.result.IsSuccess() || reply.json.Has("response")) return Explained(reply);
  return {BaseResponse::CODE_HTTP_ERROR, DescribeError(reply)};
}

std::string VKMobileAdapter::ProfileUrl(const std::string& token) const {
  return PrepareRequest(USERS_GET,
                        {{"fields", PROFILE_FORMAT}, {"access_token", token}, {"v", VK_API_VERSION}});
}

std::optional<SocialProfile> VKMobileAdapter::ReadOwnProfile(const Json& reply) const {
  const std::vector<Json>& profiles = reply.GetArray("response");
  if (profiles.empty()) return std::nullopt;
  return ReadProfile<VKSocialProfile>(profiles.front());
}

bool VKMobileAdapter::CheckIsIllegalTokenError(const std::string& responceText) const {
  return Json::ParseObjectOrEmpty(responceText)["error"].GetInt("error_code") == ERROR_ILLEGAL_TOKEN;
}

BaseResponse VKMobileAdapter::JudgeCheck(const Reply& reply, bool isSamePlayer) const {
  const BaseResponse result = Judged(reply);
  if (!result.IsSuccess() || isSamePlayer) return result;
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
  EndSdkLogin({});
  _sdkLoginCallback = std::move(callback);
  _sdk.Login(_appId, _scope);
}

// A player can come back from the network's screen without the SDK ever saying so.
void VKMobileAdapter::OnApplicationPause(bool paused) {
  if (paused || !_sdkLoginCallback || _watchdog.IsRunning()) return;
  bw::Log::Info("Wait timeout started");
  _watchdog = After(WATCHDOG_SECONDS, [this] { EndSdkLogin({}); });
}

void VKMobileAdapter::EndSdkLogin(const std::string& token) {
  _watchdog.Stop();
  const LoginCallback callback = std::exchange(_sdkLoginCallback, nullptr);
  if (!callback) return;
  if (token.empty()) return callback({{LoginResponse::CODE_CANCEL, "Cancel"}});
  _isLogined = true;
  LoginWithToken(token, [callback](LoginResponse response) {
    if (!response.IsSuccess()) response.Text = response.Code == BaseResponse::CODE_TIMEOUT ? "Timeout" : "";
    callback(response);
  });
}

void VKMobileAdapter::Logout(ResponseCallback callback) {
  EndSession();
  After(LOGOUT_SECONDS, [this, callback] { _sdk.Logout([this, callback] { FinishLogout(callback); }); });
}

void VKMobileAdapter::GetUserProfile(GetProfileOptions, ProfileCallback callback) {
  FetchProfile([callback](ProfileResponse response) {
    if (response.Code == BaseResponse::CODE_TIMEOUT) response.Text.clear();
    if (response.IsSuccess()) bw::Log::Info(response.Text);
    callback(response);
  });
}

void VKMobileAdapter::GetFriends(GetFriendsOptions options, FriendsCallback callback) {
  Get(PrepareRequest(options.InApp ? "friends.getAppUsers" : "friends.get",
                     {{"access_token", _accessToken}, {"v", VK_API_VERSION}}),
      [this, options, callback](const Reply& reply) {
        if (!reply.result.IsSuccess()) return callback({Explained(reply)});
        GetProfiles(
            options.InApp ? reply.json.GetStrings("response") : reply.json["response"].GetStrings("items"),
            callback);
      });
}

void VKMobileAdapter::GetProfiles(std::vector<std::string> ids, const FriendsCallback& callback) {
  if (ids.empty()) return callback({{BaseResponse::CODE_SUCCESS, "no friends"}});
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
  if (content.picture.empty() || Contains(content.picture, "photo-")) return Post(content, callback);
  StartRoutine(UploadAndPost(content, std::move(callback)));
}

void VKMobileAdapter::Post(const PostWallData::Content& content, const ResponseCallback& callback) {
  Query args = {{"access_token", _accessToken},
                {"message", EscapeUrl(content.message + " " + content.link)},
                {"v", VK_API_VERSION}};
  const std::string attachments = Trim(content.picture + "," + content.link, ",");
  if (!attachments.empty()) args.emplace_back("attachments", attachments);
  Get(PrepareRequest("wall.post", args), [this, callback](const Reply& reply) { callback(Judged(reply)); });
}

// A post can only carry a photo that the network holds.
Routine VKMobileAdapter::UploadAndPost(PostWallData::Content content, ResponseCallback callback) {
  const Query session = {{"access_token", _accessToken}, {"v", VK_API_VERSION}};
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
  if (!upload->result.IsSuccess()) co_return callback(upload->result);

  Query receipt = session;
  for (const char* key : {"server", "photo", "hash"})
    receipt.emplace_back(key, EscapeUrl(upload->json.GetString(key)));
  Get(PrepareRequest("photos.saveWallPhoto", receipt), saved.Receiver());
  co_await saved.Arrival();
  if (!Judged(*saved).IsSuccess()) co_return callback(Judged(*saved));

  const Json& photo = saved->json["response"][0];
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
  if (invite.UserIds.empty()) return callback({});
  SendAppRequest(invite.UserIds.front(), text, type, [callback](bool isSent) {
    callback({isSent ? BaseResponse::CODE_SUCCESS : BaseResponse::UNKNOWN_ERROR});
  });
}

// The network may want the player to confirm on a page, after which the same request goes through.
void VKMobileAdapter::SendAppRequest(const std::string& userId, const std::string& text, const char* type,
                                     BoolCallback callback) {
  const Query args = {{"access_token", _accessToken},
                      {"text", text},
                      {"type", type},
                      {"user_id", userId},
                      {"v", VK_API_VERSION}};
  const std::string request = "apps.sendRequest?" + JoinQuery(args);
  const auto finish = [callback](const Json& reply) { callback(!reply.Has("error")); };
  const auto onPageClosed = [this, request, finish, callback](const std::optional<std::string>& page) {
    if (!Contains(page.value_or(""), "success=1")) return callback(false);
    bw::Log::Info("User approve with invite. Send!");
    _sdk.Call(request, finish);
  };
  _sdk.Call(request, [this, finish, onPageClosed](const Json& reply) {
    if (reply["error"].GetInt("error_code") != ERROR_NEEDS_CONFIRMATION) return finish(reply);
    CreateWebView(reply["error"].GetString("redirect_uri"), Setting("oauthHost") + "/blank.html",
                  onPageClosed);
  });
}

void VKMobileAdapter::StartRequestHelpQuery(BoolCallback onRequestWindowClosed,
                                            std::vector<std::string> uids) {
  HelpRequestQuery(std::move(uids), std::move(onRequestWindowClosed), false);
}

void VKMobileAdapter::HelpRequestQuery(std::vector<std::string> friends, BoolCallback onRequestWindowClosed,
                                       bool requestOnce) {
  if (friends.empty()) return onRequestWindowClosed(requestOnce);
  bw::Log::Info("HelpRequestQuery");
  SendAppRequest(friends.front(), HELP_TEXT, "request", [=, this](bool isSent) {
    if (isSent) return HelpRequestQuery({friends.begin() + 1, friends.end()}, onRequestWindowClosed, true);
    bw::Log::Info("VK Invite fail requestOnce 1 " + ToText(requestOnce));
    onRequestWindowClosed(requestOnce);
  });
}

void VKMobileAdapter::PerformIsMember(const std::string& groupId, BoolCallback callback) {
  const Query args = {{"user_id", _userID}, {"group_id", groupId}, {"extended", "0"}, {"v", VK_API_VERSION}};
  Get(PrepareRequest("groups.isMember", args), [this, callback](const Reply& reply) {
    if (Judged(reply).IsSuccess()) callback(reply.json.GetInt("response") == 1);
  });
}

void VKMobileAdapter::PerformJoinGroup(const std::string& groupId, BoolCallback callback) {
  const auto request = [&](const std::string& token) {
    return PrepareRequest("groups.join",
                          {{"group_id", groupId}, {"access_token", token}, {"v", VK_API_VERSION}});
  };
  bw::Log::Info("request: " + request(""));
  Get(request(_accessToken), [callback](const Reply& reply) {
    callback(reply.result.IsSuccess() && reply.json.GetInt("response") == 1);
  });
}

}  // namespace bw
