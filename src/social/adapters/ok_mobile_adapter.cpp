/*
 * Handles sign-in, friends, posts and invites for OK. Login loads the refresh token and tries the
 * saved session, then opens the authorization page; the address that page ends on goes through
 * GetTokenCallback and GetParametersFromRedirect to LoginWithToken. API calls are built and signed
 * by PrepareRequset, while the widget pages carry a signature of their own. The redirect address
 * ties the pages together: it is sent with each of them and is the prefix expected of what comes
 * back.
 */
#include "social/adapters/ok_mobile_adapter.h"

#include <algorithm>

#include "base/cipher.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/services.h"
#include "social/contract/network_profiles.h"

namespace bw {
namespace {

constexpr SocialNetworkType NETWORK = SocialNetworkType::OK;
constexpr const char* OK_KEY = "OK";
constexpr const char* PROFILE_FORMAT = "uid,name,pic_1,first_name,last_name,gender,birthday";
constexpr int PROFILES_IN_A_REQUEST = 100;

// Returns null when the source is usable, otherwise the text for the log.
const char* FindRedirectFault(const std::string& source, const std::string& redirect) {
  if (source.empty()) return "Can't parse responce";
  if (!source.starts_with(redirect)) return "Source string need to be started from redirect";
  // When the source is exactly the redirect, this reads the string's terminating null, which is
  // allowed and ends as a delimiter fault.
  const char delimiter = source[redirect.size()];
  return delimiter == '#' || delimiter == '?' ? nullptr
                                              : "Illegal delimeter between redirect uri and parameters";
}

// Takes a copy because operator[] adds a missing key. A result without "code" therefore reads as
// an empty text and ends as an unknown error.
BaseResponse ReadWidgetResult(OKMobileAdapter::Parameters result) {
  if (result.empty()) return {BaseResponse::UNKNOWN_ERROR, "Empty responce"};
  if (result.contains("error_code")) {
    const int code = ParseInt(result["error_code"]).value_or(0);
    // One of the network's error numbers is our own for success.
    return {code == BaseResponse::CODE_SUCCESS ? BaseResponse::UNKNOWN_ERROR : code,
            result.contains("error_msg") ? result["error_msg"] : "Unknown error"};
  }
  if (EqualsIgnoreCase(result["code"], "CANCELLED")) return {BaseResponse::CODE_CANCEL, "Cancelled"};
  if (EqualsIgnoreCase(result["code"], "OK")) return {BaseResponse::CODE_SUCCESS, "Success"};
  return {BaseResponse::UNKNOWN_ERROR, result["code"]};
}

std::string MakeAttachment(const PostWallData& post) {
  const PostWallData::Content content = post.GetData(NETWORK);
  const Json image = Json::Object({{"url", content.picture},
                                   {"mark", "mark"},
                                   {"title", post.AdditionalData.Get(AdditionalPostDataType::AppTitle)}});
  const Json text = Json::Object({{"type", "text"}, {"text", content.message}});
  const Json app = Json::Object({{"type", "app"}, {"text", ""}, {"images", Json::Array({image})}});
  return Json::Object({{"media", Json::Array({text, app})}}).Dump();
}

}  // namespace

OKMobileAdapter::OKMobileAdapter()
    : WebApiAdapter(NETWORK, OK_KEY, "RestoreSession"),
      _redirect(Setting("redirectHost") + "/oauth_callback") {}

void OKMobileAdapter::Init(const SocialNetworkAppData& data, float timeout) {
  WebApiAdapter::Init(data, timeout);
  _publicKey = data.PublicKey;
}

OKMobileAdapter::Parameters OKMobileAdapter::GetParametersFromRedirect(const std::string& source,
                                                                       const std::string& redirect) {
  if (const char* fault = FindRedirectFault(source, redirect)) {
    bw::Log::Error(fault);
    return {};
  }
  Parameters parameters;
  // The 1 skips the delimiter. With redirect R, the source "R#a=1&b=x%20y" gives a as "1" and b as
  // "x y". Unescaping comes after both splits, so an escaped "&" or "=" inside a value does not
  // cut it. A piece that does not split into exactly two parts, such as "a=1=2", is dropped.
  for (const std::string& piece : Split(source.substr(redirect.size() + 1), '&')) {
    if (const auto parts = Split(piece, '='); parts.size() == 2)
      parameters[UnescapeUrl(parts[0])] = UnescapeUrl(parts[1]);
  }
  return parameters;
}

std::string OKMobileAdapter::PrepareRequset(const std::string& methodName, Query args) const {
  // Added before the loop, because the method name is part of what gets signed.
  args.emplace_back("method", methodName);
  std::string token;
  std::vector<std::string> signedPairs;
  for (const auto& [name, value] : args) {
    if (name == "access_token") {
      token = value;
    } else {
      // The token is sent but stays out of the sorted pairs; it enters the signature only through
      // the inner hash with _appKey.
      signedPairs.push_back(name + "=" + value);
    }
  }
  // The signature depends on this order. The arguments uids=1, format=json and
  // method=users.getInfo are joined as "format=jsonmethod=users.getInfouids=1", and the inner hash
  // is appended before the outer one is taken.
  std::ranges::sort(signedPairs);
  args.emplace_back("sig", Cipher::Md5Hex(Join(signedPairs, "") + Cipher::Md5Hex(token + _appKey)));
  return Setting("apiHost") + "/fb.do?" + JoinQuery(args);
}

std::string OKMobileAdapter::ProfileUrl(const std::string& token) const {
  return PrepareRequset("users.getCurrentUser",
                        {{"application_key", _publicKey}, {"access_token", token}, {"format", "json"}});
}

std::optional<SocialProfile> OKMobileAdapter::ReadOwnProfile(const Json& reply) const {
  // The network can report an error in a reply that arrived well, so the body is checked before a
  // profile is read.
  if (reply.Has("error_code") || reply.GetString("uid").empty()) return std::nullopt;
  return ReadProfile<OKSocialProfle>(reply);
}

bool OKMobileAdapter::CheckIsIllegalTokenError(const std::string& responceText) const {
  const int code = Json::ParseObjectOrEmpty(responceText).GetInt("error_code");
  // Only these codes make the session count as rejected by the network; any other error is left as
  // an ordinary failure.
  return code == 102 || code == 103 || code == 10;
}

BaseResponse OKMobileAdapter::JudgeCheck(const Reply& reply, bool isSamePlayer) const {
  if (!reply.result.IsSuccess()) return reply.result;
  // A reply that arrived well can still carry an error, so the body is searched too and handed on
  // as the text.
  if (Contains(reply.body, "error")) return {BaseResponse::UNKNOWN_ERROR, reply.body};
  return isSamePlayer ? reply.result : BaseResponse();
}

bool OKMobileAdapter::RecoverSession(int code, const LoginCallback& callback) {
  // Only a rejected token opens the sign-in page again. True means DefaultLogin now owns the
  // callback and will answer it.
  if (code != LoginResponse::CODE_ILLEGAL_TOKEN) return false;
  DefaultLogin(callback);
  return true;
}

Json OKMobileAdapter::SessionJson() const {
  // Login reads the refresh token back under this same key, so the two must change together.
  return Json::Object(
      {{"access_token", _accessToken}, {"refresh_token", _refreshToken}, {"user_id", _userID}});
}

void OKMobileAdapter::Login(LoginCallback callback) {
  // Loaded before the restore because SessionJson includes this field; a session saved with it
  // still empty would lose the refresh token.
  _refreshToken = ReadSession().GetString("refresh_token");
  if (TryRestoreSession(callback)) return;
  // The token of a first sign-in stays with the adapter.
  DefaultLogin([callback](LoginResponse response) {
    response.AccessToken.clear();
    callback(response);
  });
}

void OKMobileAdapter::DefaultLogin(const LoginCallback& callback) {
  bw::Log::Info("[OkAdapter] Default login");
  // The response type "token" has the page put the access token into the address it ends on, which
  // is where GetTokenCallback looks for it.
  const Query args = {{"client_id", _appId},       {"scope", _scope}, {"response_type", "token"},
                      {"redirect_uri", _redirect}, {"layout", "m"},   {"state", "0"}};
  CreateWebView(Setting("connectHost") + "/oauth/authorize?" + JoinQuery(args),
                [this, callback](const auto& text) { GetTokenCallback(text.value_or(""), callback); });
}

void OKMobileAdapter::GetTokenCallback(const std::string& text, const LoginCallback& callback) {
  bw::Log::Info("[OkAdapter] GetTokenCallback");
  // A page closed without an answer arrives as empty text. It is caught here because
  // GetParametersFromRedirect would log it as a fault and the cancel would turn into an error.
  if (text.empty()) return callback({{LoginResponse::CODE_CANCEL}});
  Parameters parameters = GetParametersFromRedirect(text, _redirect);
  if (parameters.contains("error")) return callback({{BaseResponse::CODE_HTTP_ERROR, parameters["error"]}});
  // Also covers a redirect that could not be parsed: the map is then empty and operator[] gives an
  // empty token.
  if (parameters["access_token"].empty())
    return callback({{BaseResponse::CODE_HTTP_ERROR, "empty responce"}});
  LoginWithToken(parameters["access_token"], callback);
}

void OKMobileAdapter::Logout(ResponseCallback callback) {
  EndSession();
  _refreshToken.clear();
  // The sign-in happens on web pages, whose cookies could otherwise carry the old account into the
  // next one. The callback is answered once they are reset.
  ResetCookes([this, callback] { FinishLogout(callback); });
}

void OKMobileAdapter::GetFriends(GetFriendsOptions options, FriendsCallback callback) {
  const Query args = {{"access_token", _accessToken}, {"application_key", _publicKey}, {"format", "json"}};
  Get(PrepareRequset(options.InApp ? "friends.getAppUsers" : "friends.get", args),
      [this, options, callback](const Reply& reply) {
        if (!reply.result.IsSuccess()) return callback({reply.result});
        // One method answers with an object that holds "uids", the other with a bare list. The
        // list is wrapped so that both are read the same way.
        const Json list = options.InApp ? reply.json : Json::Object({{"uids", reply.json}});
        GetProfiles(list.GetStrings("uids"), callback);
      });
}

void OKMobileAdapter::GetProfiles(std::vector<std::string> ids, const FriendsCallback& callback) {
  // Having no friends is a success and costs no request.
  if (ids.empty()) return callback({{BaseResponse::CODE_SUCCESS, "no friends"}});
  if (const int count = static_cast<int>(ids.size()); count > PROFILES_IN_A_REQUEST) {
    // Picks a run of 100 neighbours at a random place in the list. With 250 ids and a draw of 180,
    // the first 180 are kept and the first 80 of those erased, which leaves positions 80 to 179.
    // The draw starts at 100, so there are enough ids left to step back over.
    ids.resize(CosmeticRandom().Range(PROFILES_IN_A_REQUEST, count));
    ids.erase(ids.begin(), ids.end() - PROFILES_IN_A_REQUEST);
  }
  const Query args = {{"access_token", _accessToken},
                      {"application_key", _publicKey},
                      {"fields", PROFILE_FORMAT},
                      {"uids", Join(ids, ",")},
                      {"format", "JSON"}};
  Get(PrepareRequset("users.getInfo", args), [callback](const Reply& reply) {
    if (!reply.result.IsSuccess()) return callback({reply.result});
    // An error in the body of a good reply is passed on as an HTTP error; otherwise it would look
    // like a list without profiles.
    if (reply.json.Has("error_code")) return callback({{BaseResponse::CODE_HTTP_ERROR, reply.body}});
    callback({{BaseResponse::CODE_SUCCESS}, ReadProfiles<OKSocialProfle>(reply.json)});
  });
}

std::string OKMobileAdapter::WidgetUrl(const std::string& widget, const Query& args) const {
  return Format("{0}/dk?st.cmd={1}&st.app={2}&{3}", Setting("connectHost"), widget, EscapeUrl(_appId),
                JoinQuery(args));
}

void OKMobileAdapter::PostWall(const PostWallData& post, ResponseCallback callback) {
  // Built once and used twice: the signature is taken over the plain text, while the query carries
  // the escaped one. If the two differed, the signature would not match the attachment.
  const std::string attachment = MakeAttachment(post);
  const Query args = {
      {"st.attachment", EscapeUrl(attachment)},
      {"st.return", EscapeUrl(_redirect)},
      {"st.popup", "on"},
      {"st.silent", "on"},
      {"st.signature", Cipher::Md5Hex("st.attachment=" + attachment + "st.return=" + _redirect + _appKey)}};
  Log("picture path: " + post.GetData(NETWORK).picture);
  CreateWebView(WidgetUrl("WidgetMediatopicPost", args), _redirect, [this, callback](const auto& text) {
    // Removing the redirect and "?result=" leaves the JSON result. A closed page leaves an empty
    // text, which has no "type" and so ends as an unknown error.
    const std::string result = ReplaceAll(UnescapeUrl(text.value_or("")), _redirect + "?result=", "");
    const bool isPosted = Json::ParseObjectOrEmpty(result).GetString("type") == "success";
    callback({isPosted ? BaseResponse::CODE_SUCCESS : BaseResponse::UNKNOWN_ERROR});
  });
}

void OKMobileAdapter::Invite(const InviteData& invite, ResponseCallback callback) {
  ShowFriendsWidget("WidgetInvite", {}, invite, std::move(callback));
}

void OKMobileAdapter::FriendsRequest(const InviteData& invite, ResponseCallback callback) {
  ShowFriendsWidget("WidgetSuggest",
                    {{"st.target", EscapeUrl(Join(invite.UserIds, ","))}, {"st.target_only", "on"}}, invite,
                    std::move(callback));
}

void OKMobileAdapter::ShowFriendsWidget(const std::string& widget, Query args, const InviteData& invite,
                                        ResponseCallback callback) {
  // The signature covers only the return address, so the comment and the arguments of a particular
  // widget can vary without changing it.
  args.insert(args.end(), {{"st.comment", EscapeUrl(invite.GetData(NETWORK).message)},
                           {"st.signature", Cipher::Md5Hex("st.return=" + _redirect + _appKey)},
                           {"st.return", EscapeUrl(_redirect)},
                           {"st.popup", "off"},
                           {"st.nohead", "off"}});
  CreateWebView(WidgetUrl(widget, args), [this, callback](const auto& text) {
    // A closed page gives no parameters, which ReadWidgetResult reports as an empty response.
    callback(ReadWidgetResult(GetParametersFromRedirect(text.value_or(""), _redirect)));
  });
}

void OKMobileAdapter::RefreshToken(std::function<void(const OKRefreshTokenResponse&)> callback) {
  const Query form = {{"refresh_token", _refreshToken},
                      {"grant_type", "refresh_token"},
                      {"client_id", _appId},
                      {"client_secret", _appKey},
                      {"format", "json"}};
  const auto onReply = [this, callback](const Reply& reply) {
    // Kept apart so that a timeout reaches the caller under its own code, not as the HTTP error
    // that other failures become.
    if (reply.result.Code == BaseResponse::CODE_TIMEOUT) return callback({reply.result});
    const std::string reason = reply.json.GetString("error_description");
    const std::string token = reply.json.GetString("access_token");
    // One sign of trouble is enough: a failed request, an error field, a reason, the word "error"
    // in the body, or no token.
    const bool isRefused = !reply.result.IsSuccess() || !reply.json.GetString("error").empty() ||
                           !reason.empty() || Contains(reply.body, "error") || token.empty();
    if (isRefused) {
      // These reasons mean that the session is over, so the caller gets the illegal-token code;
      // any other refusal is an HTTP error.
      const bool isEnded =
          reason == "Logout all" || reason == "Refresh token expired" || reason == "Access denied";
      // Prefers the text of a failed request and falls back to the body when there is none.
      const std::string& told =
          reply.result.IsSuccess() || reply.result.Text.empty() ? reply.body : reply.result.Text;
      return callback({{isEnded ? LoginResponse::CODE_ILLEGAL_TOKEN : BaseResponse::CODE_HTTP_ERROR, told}});
    }
    // Set and stored before the profile is asked for, so the new token is kept even if that
    // request fails. The answer takes its code from the profile request.
    _accessToken = token;
    StoreSession();
    // The answer's text may be logged, and the new token is private.
    GetUserProfile({}, [callback, token, text = ReplaceAll(reply.body, token, "***")](
                           const BaseResponse& profile) { callback({{profile.Code, text}, token}); });
  };
  Send(HttpRequest::PostForm(Setting("apiHost") + "/oauth/token.do", form), _refreshToken, onReply);
}

}  // namespace bw
