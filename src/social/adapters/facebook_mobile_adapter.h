/*
 * Adds Facebook to the shared web API adapter. The public overrides are the social actions a
 * caller can start, and the private ones are hooks that give the base class this network's profile
 * address, reply format and verdicts.
 */
#pragma once

#include "platform/sdk/facebook_sdk.h"
#include "social/adapters/web_api_adapter.h"

namespace bw {

// Facebook: dialogs through its SDK, profiles and friends from its Graph API.
class FacebookMobileAdapter : public WebApiAdapter {
 public:
  FacebookMobileAdapter();

  void Login(LoginCallback callback) override;
  void Logout(ResponseCallback callback) override;
  void PostWall(const PostWallData& post, ResponseCallback callback) override;
  void Invite(const InviteData& invite, ResponseCallback callback) override;
  void FriendsRequest(const InviteData& invite, ResponseCallback callback) override;
  // Facebook only tells of the friends who play.
  void GetFriends(GetFriendsOptions options, FriendsCallback callback) override;
  bool CheckIsIllegalTokenError(const std::string& responceText) const override;

 private:
  // Passes each update on to the SDK; no other method here polls it.
  void OnUpdate() override { _sdk.Poll(); }

  std::string ProfileUrl(const std::string& token) const override;
  std::optional<SocialProfile> ReadOwnProfile(const Json& reply) const override;
  BaseResponse JudgeCheck(const Reply& reply, bool isSamePlayer) const override;
  // True means the login dialog has taken over the callback and will answer it; false leaves the
  // answer to the base class.
  bool RecoverSession(int code, const LoginCallback& callback) override;

  // The query brings its own leading slash, as in "/me".
  std::string PrepareRequset(std::string_view query, const Query& args) const;
  // Needs an initialized SDK, which Login sees to.
  void LoginInitialized(const LoginCallback& callback);
  void ShowLoginDialog(const LoginCallback& callback);
  void TakeSdkToken(const LoginCallback& callback);
  void SendAppRequest(const FacebookSdk::Request& request, ResponseCallback callback);

  FacebookSdk _sdk;
};

}  // namespace bw
