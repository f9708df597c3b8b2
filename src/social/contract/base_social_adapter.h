#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "platform/network.h"
#include "social/contract/social_requests.h"
#include "social/contract/social_responses.h"
#include "social/web_view/web_view_object.h"

namespace bw {

// One network's settings.
struct SocialNetworkAppData {
  SocialNetworkType Type = SocialNetworkType::None;
  std::string AppId;
  std::string AppKey;
  std::string PublicKey;
  // Separated by commas.
  std::string LoginPermissions;
};

namespace HttpUtils {

enum class HttpResponseType { Success = 0, Error = 1, Timeout = 2 };

struct HttpResponse {
  // Null after a time-out. An error may still have a body.
  HttpHandle www;
  HttpResponseType Type = HttpResponseType::Timeout;
};

}  // namespace HttpUtils

// What the game needs of a social network, and the means that all adapters share. Every operation answers
// exactly once through its callback and never throws.
class BaseSocialAdapter : public Component {
 public:
  using HttpCallback = std::function<void(const HttpUtils::HttpResponse&)>;

  // Called each time the network is selected.
  virtual void Init(const SocialNetworkAppData& data, float timeout);
  // Resumes the stored session when there is one.
  virtual void Login(LoginCallback callback) = 0;
  virtual void Logout(ResponseCallback callback) = 0;
  virtual void CheckToken(const std::string& accessToken, const std::string& userId,
                          ResponseCallback callback) = 0;
  virtual void PostWall(const PostWallData& post, ResponseCallback callback) = 0;
  // Asks friends to install the game.
  virtual void Invite(const InviteData& invite, ResponseCallback callback) = 0;
  // Asks friends who play for lives, moves or help.
  virtual void FriendsRequest(const InviteData& invite, ResponseCallback callback) = 0;
  virtual void GetFriends(GetFriendsOptions options, FriendsCallback callback) = 0;
  virtual void GetUserProfile(GetProfileOptions options, ProfileCallback callback) = 0;
  // Deletes the stored session.
  virtual void ClearLoginData() {}
  // Whether a reply's body says that the token is no longer valid.
  virtual bool CheckIsIllegalTokenError(const std::string& /*responceText*/) const { return true; }
  // The current session, without asking the network.
  virtual LoginResponse GetAuthData() const;

  bool IsLogined() const { return _isLogined; }
  const std::optional<SocialProfile>& UserProfile() const { return _userProfile; }
  float Timeout() const { return _timeout; }

 protected:
  static BaseResponse GetBaseResponeFromHttp(const HttpUtils::HttpResponse& httpResponse);
  static void Log(std::string_view log);
  // The stored session's text passes through these.
  static std::string Encrypt(std::string input) { return input; }
  static std::string Decrypt(std::string input) { return input; }

  void StartWebRequest(HttpRequest data, HttpCallback callback);
  // Answers the page's text, or with a redirect address the page's address once it gets there. Answers
  // nothing on a cancel, on an error, and while another page is open.
  void CreateWebView(const std::string& loadUrl, WebViewObject::Callback callback);
  void CreateWebView(const std::string& loadUrl, const std::string& redirectUrl,
                     WebViewObject::Callback callback);
  // Cancels a page that is open.
  void ResetCookes(Action callback);

  std::string _accessToken;
  std::string _userID;
  std::string _scope;
  std::string _appId;
  std::string _appKey;
  std::optional<SocialProfile> _userProfile;
  bool _isLogined = false;

 private:
  Routine RunWebRequest(HttpRequest data, HttpCallback callback);
  WebViewObject& MakeWebView();
  bool HasOpenWebView() const { return _webviewobject && _webviewobject->IsOpen(); }

  float _timeout = 0;
  Ref<WebViewObject> _webviewobject;
};

}  // namespace bw
