#pragma once

#include "social/contract/base_social_adapter.h"

namespace bw {

// Sign in with Apple exists only on Apple's devices. Here nobody can sign in with it, but a session that was
// saved with it can still be ended.
class AppleSignInAdapter : public BaseSocialAdapter {
 public:
  // Where a device with Apple's sign-in keeps the player's name; this adapter neither writes nor reads it.
  static constexpr std::string_view USER_NAME_KEY = "AppleSignIn_UserName";

  void Login(LoginCallback callback) override;
  void Logout(ResponseCallback callback) override;
  void CheckToken(const std::string&, const std::string&, ResponseCallback callback) override;
  void PostWall(const PostWallData&, ResponseCallback callback) override { callback(NotSupported()); }
  void Invite(const InviteData&, ResponseCallback callback) override { callback(NotSupported()); }
  void FriendsRequest(const InviteData&, ResponseCallback callback) override { callback(NotSupported()); }
  void GetFriends(GetFriendsOptions, FriendsCallback callback) override;
  void GetUserProfile(GetProfileOptions, ProfileCallback callback) override;
  void ClearLoginData() override;

  // For a device that has the service.
  void OnLoginSuccess(const std::string& userId, const std::string& name, const std::string& identityToken,
                      const LoginCallback& callback);

 private:
  static BaseResponse NotSupported();
};

}  // namespace bw
