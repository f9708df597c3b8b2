#pragma once

#include "platform/sdk/vk_sdk.h"
#include "social/adapters/web_api_adapter.h"

namespace bw {

// VK: the sign-in and requests to friends go through its SDK, everything else to its REST API.
class VKMobileAdapter : public WebApiAdapter {
 public:
  using BoolCallback = std::function<void(bool)>;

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

  // Asks one friend after another for help until a request fails, and tells whether any went out.
  void StartRequestHelpQuery(BoolCallback onRequestWindowClosed, std::vector<std::string> uids);
  // Doesn't answer when the network doesn't.
  void PerformIsMember(const std::string& groupId, BoolCallback callback);
  void PerformJoinGroup(const std::string& groupId, BoolCallback callback);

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

  void LoginWithSdk(LoginCallback callback);
  void EndSdkLogin(const std::string& token);
  void GetProfiles(std::vector<std::string> ids, const FriendsCallback& callback);
  void Post(const PostWallData::Content& content, const ResponseCallback& callback);
  Routine UploadAndPost(PostWallData::Content content, ResponseCallback callback);
  void SendToFirst(const InviteData& invite, const std::string& text, const char* type,
                   ResponseCallback callback);
  void SendAppRequest(const std::string& userId, const std::string& text, const char* type,
                      BoolCallback callback);
  void HelpRequestQuery(std::vector<std::string> friends, BoolCallback onRequestWindowClosed,
                        bool requestOnce);

  VkSdk _sdk;
  // Set for as long as the SDK's sign-in is pending.
  LoginCallback _sdkLoginCallback;
  RoutineHandle _watchdog;
};

}  // namespace bw
