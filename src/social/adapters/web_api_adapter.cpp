/*
 * Sends a network's web requests and carries a player's session from sign-in through storage and
 * restoring to its end. Requests pass through Send, which turns the HTTP outcome into a Reply; the
 * derived adapter's virtual methods supply the profile address and interpret what came back.
 * LoginWithToken and TryRestoreSession both end with the token, the user id and the login flag
 * set, but a restored session takes effect only after CheckToken approves it.
 */
#include "social/adapters/web_api_adapter.h"

#include "base/text.h"
#include "engine/services.h"
#include "platform/key_value_store.h"
#include "social/contract/base_auth_data.h"
#include "social/integration.h"

namespace bw {
namespace {

std::string TokenIn(const std::string& url) {
  // For "me?access_token=abc&v=5" the halves are "me?" and "abc&v=5", and the cut at "&" leaves
  // "abc". An address without a token gives an empty string, which turns off the masking in Send.
  const std::vector<std::string> halves = Split(url, "access_token=");
  return halves.size() < 2 ? "" : Split(halves[1], '&')[0];
}

BaseResponse ExplainFailedRestore(const BaseResponse& check) {
  if (check.Code == LoginResponse::CODE_ILLEGAL_TOKEN) return {check.Code, "Wrong Token"};
  return check.Code == BaseResponse::UNKNOWN_ERROR ? BaseResponse() : check;
}

}  // namespace

std::string WebApiAdapter::JoinQuery(const Query& query) {
  std::vector<std::string> pairs;
  for (const auto& [name, value] : query) pairs.push_back(name + "=" + value);
  return Join(pairs, "&");
}

std::string WebApiAdapter::Setting(std::string_view key) const {
  return Integration::NetworkSetting(_type, key);
}

void WebApiAdapter::Get(const std::string& url, ReplyCallback callback) {
  Send(HttpRequest::Get(url), TokenIn(url), std::move(callback));
}

void WebApiAdapter::Send(HttpRequest request, std::string secret, ReplyCallback callback) {
  StartWebRequest(std::move(request), [secret, callback](const HttpUtils::HttpResponse& http) {
    Reply reply{GetBaseResponeFromHttp(http)};
    if (http.www) {
      reply.json = Json::TryParse(http.www->body).value_or(Json());
      // Only the text is masked: json is parsed from the raw body, so it can still hold the token.
      reply.body = secret.empty() ? http.www->body : ReplaceAll(http.www->body, secret, "***");
    }
    // Must follow the masking, since this text is handed on to callers.
    if (reply.result.IsSuccess()) reply.result.Text = reply.body;
    callback(reply);
  });
}

void WebApiAdapter::CheckToken(const std::string& accessToken, const std::string& userId,
                               ResponseCallback callback) {
  Get(ProfileUrl(accessToken), [this, userId, callback](const Reply& reply) {
    // Looked for in the body before anything else, whatever the HTTP result was.
    if (CheckIsIllegalTokenError(reply.json.Dump()))
      return callback({LoginResponse::CODE_ILLEGAL_TOKEN, DescribeError(reply)});
    const auto profile = ReadOwnProfile(reply.json);
    // A reply that yields no profile counts as a different player.
    const BaseResponse verdict = JudgeCheck(reply, profile && profile->Uid == userId);
    if (verdict.IsSuccess()) _userProfile = profile;
    callback(verdict);
  });
}

void WebApiAdapter::FetchProfile(ProfileCallback callback) {
  Get(ProfileUrl(_accessToken), [this, callback](const Reply& reply) {
    if (!reply.result.IsSuccess()) return callback({reply.result});
    const auto profile = ReadOwnProfile(reply.json);
    // A network may answer with its error in place of the profile: that signs nobody in.
    if (!profile) return callback({{BaseResponse::CODE_HTTP_ERROR, DescribeError(reply)}});
    callback({reply.result, profile});
  });
}

void WebApiAdapter::GetUserProfile(GetProfileOptions, ProfileCallback callback) {
  FetchProfile([this, callback](const ProfileResponse& response) {
    if (response.IsSuccess()) _userProfile = response.Profile;
    callback(response);
  });
}

LoginResponse WebApiAdapter::GetAuthData() const {
  return {{}, _userID, _accessToken, _type};
}

LoginResponse WebApiAdapter::SignedIn(std::string text) const {
  return {{BaseResponse::CODE_SUCCESS, std::move(text)}, _userID, _accessToken, _type};
}

Json WebApiAdapter::SessionJson() const {
  return BaseAuthData{_accessToken, _userID}.GetJson();
}

Json WebApiAdapter::ReadSession() const {
  // A stored text that does not parse ends up as null too, so TryRestoreSession treats it like a
  // missing session.
  return Json::TryParse(Decrypt(GetStore().GetString(_sessionKey))).value_or(Json());
}

void WebApiAdapter::StoreSession() const {
  GetStore().SetString(_sessionKey, Encrypt(SessionJson().Dump()));
}

void WebApiAdapter::ClearLoginData() {
  GetStore().Delete(_sessionKey);
}

void WebApiAdapter::EndSession() {
  _isLogined = false;
  _accessToken.clear();
  _userID.clear();
  ClearLoginData();
}

// A sign-in that was under way may have stored a session while the network was signing out.
void WebApiAdapter::FinishLogout(const ResponseCallback& callback) {
  EndSession();
  callback({BaseResponse::CODE_SUCCESS});
}

bool WebApiAdapter::TryRestoreSession(const LoginCallback& callback) {
  const Json json = ReadSession();
  // The callback is never called on this path, so the caller has to go on by itself.
  if (!json.IsObject()) return false;
  BaseAuthData session;
  session.ReadFromJson(json);
  // The session is captured by value and copied into the members only on success; a failed check
  // leaves the current token and id as they were.
  CheckToken(session.access_token, session.user_id, [this, session, callback](const BaseResponse& check) {
    if (check.Code == LoginResponse::CODE_ILLEGAL_TOKEN) _isLogined = false;
    if (check.IsSuccess()) {
      _accessToken = session.access_token;
      _userID = session.user_id;
      _isLogined = true;
    } else if (RecoverSession(check.Code, callback)) {
      // RecoverSession has taken over the callback; going on would answer it twice.
      return;
    }
    LoginResponse response =
        check.IsSuccess() ? SignedIn(_restoredText) : LoginResponse{ExplainFailedRestore(check)};
    response.IsTryRefreshSession = true;
    callback(response);
  });
  return true;
}

void WebApiAdapter::LoginWithToken(std::string token, LoginCallback callback) {
  // Set before the request because FetchProfile builds its address from this member.
  _accessToken = std::move(token);
  GetUserProfile({}, [this, callback](const ProfileResponse& response) {
    if (!response.IsSuccess()) return callback({{response.Code, response.Text}});
    _userProfile = response.Profile;
    _userID = response.Profile->Uid;
    _isLogined = true;
    // SessionJson and SignedIn read the members, so both have to come after the id is set.
    StoreSession();
    callback(SignedIn(response.Text));
  });
}

}  // namespace bw
