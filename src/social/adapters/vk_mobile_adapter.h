#pragma once

#include "platform/sdk/vk_sdk.h"
#include "social/adapters/web_api_adapter.h"

namespace bw {

// VK: the sign-in and requests to friends go through its SDK, everything else to its REST API.
class VKMobileAdapter : public WebApiAdapter {
 public:
  using BoolCallback = std::function<void(bool)>;
  using HttpCallback = BaseSocialAdapter::HttpCallback;

  VKMobileAdapter();

  void Login(LoginCallback callback) override;
  void Logout(ResponseCallback callback) override;
  void PostWall(const PostWallData& post, ResponseCallback callback) override;
  // These two go to the first of the friends only.
  void Invite(const InviteData& invite, ResponseCallback callback) override;
  void FriendsRequest(const InviteData& invite, ResponseCallback callback) override;
  void GetFriends(GetFriendsOptions options, FriendsCallback callback) override;
  void GetUserProfile(GetProfileOptions options, ProfileCallback callback) override;
  bool CheckIsIllegalTokenError(const std::string& responceText) const override;

  // The first "access_token" pair of a text split at every "#", "&" and "?".
  static std::optional<std::string> FindAccessToken(const std::string& text);

  // Asks one friend after another for help until a request fails, and tells whether any went out.
  void StartRequestHelpQuery(BoolCallback onRequestWindowClosed, std::vector<std::string> uids);
  // Hand over the network's reply as it came: the groups window reads it.
  void PerformIsMember(const std::string& groupId, HttpCallback callback);
  void PerformJoinGroup(const std::string& groupId, HttpCallback callback);

 private:
  void OnEnable() override;
  void OnUpdate() override { _sdk.Poll(); }
  void OnApplicationPause(bool paused) override;

  std::string ProfileUrl(const std::string& token) const override;
  std::optional<SocialProfile> ReadOwnProfile(const Json& reply) const override;
  BaseResponse JudgeCheck(const Reply& reply, bool isSamePlayer) const override;
  std::string DescribeError(const Reply& reply) const override;
  bool RecoverSession(int code, const LoginCallback& callback) override;

  std::string PrepareRequest(std::string_view methodName, const Query& args) const;
  // A failure's text is the network's own explanation.
  BaseResponse Explained(const Reply& reply) const;
  // The same, where an error in the body is a failure too.
  BaseResponse Judged(const Reply& reply) const;

  using SdkLoginCallback = std::function<void(const std::optional<std::string>&)>;

  void LoginWithSdk(LoginCallback callback);
  // The SDK's outcome: "access_token=" and the token, or null when the player gave none.
  void GetTokenCallback(const std::string& text, const LoginCallback& callback);
  void OnGetUserProfileTokenFinished(const ProfileResponse& response, const LoginCallback& callback);
  void ClearSdkFlags();
  void GetProfiles(std::vector<std::string> ids, const FriendsCallback& callback);
  void Post(const PostWallData::Content& content, const ResponseCallback& callback);
  Routine UploadAndPost(PostWallData::Content content, ResponseCallback callback);
  void SendToFirst(const InviteData& invite, const std::string& text, const char* type,
                   ResponseCallback callback);
  // The request string that the SDK takes.
  std::string AppRequest(const std::string& userId, const std::string& text, const char* type) const;
  // The network's page on which the player confirms a request; true when the player did.
  void OpenConfirmation(const Json& reply, BoolCallback callback);
  void HelpRequestQuery(std::vector<std::string> friends, BoolCallback onRequestWindowClosed,
                        bool requestOnce);

  VkSdk _sdk;
  // Kept after the SDK's events, so that a later one reaches the same callback again.
  SdkLoginCallback _sdkLoginCallback;
  Action _sdkLogoutCallback;
  bool _isLoginWithSDKStarted = false;
  RoutineHandle _watchdog;
};

}  // namespace bw
