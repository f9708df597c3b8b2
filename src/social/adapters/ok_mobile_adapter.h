#pragma once

#include <map>

#include "social/adapters/web_api_adapter.h"

namespace bw {

struct OKRefreshTokenResponse : BaseResponse {
  std::string AccessToken;
};

// OK has no SDK: its sign-in and its widgets are pages in the web view, which report through the address that
// they end on, and every call to its REST API is signed.
class OKMobileAdapter : public WebApiAdapter {
 public:
  using Parameters = std::map<std::string, std::string>;

  OKMobileAdapter();

  // Empty, with a line in the log, when the source is not that address with parameters.
  static Parameters GetParametersFromRedirect(const std::string& source, const std::string& redirect);

  void Init(const SocialNetworkAppData& data, float timeout) override;
  void Login(LoginCallback callback) override;
  void Logout(ResponseCallback callback) override;
  void PostWall(const PostWallData& post, ResponseCallback callback) override;
  void Invite(const InviteData& invite, ResponseCallback callback) override;
  void FriendsRequest(const InviteData& invite, ResponseCallback callback) override;
  void GetFriends(GetFriendsOptions options, FriendsCallback callback) override;
  bool CheckIsIllegalTokenError(const std::string& responceText) const override;

  void RefreshToken(std::function<void(const OKRefreshTokenResponse&)> callback);

 private:
  std::string ProfileUrl(const std::string& token) const override;
  std::optional<SocialProfile> ReadOwnProfile(const Json& reply) const override;
  BaseResponse JudgeCheck(const Reply& reply, bool isSamePlayer) const override;
  bool RecoverSession(int code, const LoginCallback& callback) override;
  Json SessionJson() const override;

  std::string PrepareRequset(const std::string& methodName, Query args) const;
  std::string WidgetUrl(const std::string& widget, const Query& args) const;
  void DefaultLogin(const LoginCallback& callback);
  void GetTokenCallback(const std::string& text, const LoginCallback& callback);
  void GetProfiles(std::vector<std::string> ids, const FriendsCallback& callback);
  void ShowFriendsWidget(const std::string& widget, Query args, const InviteData& invite,
                         ResponseCallback callback);

  std::string _redirect;
  std::string _publicKey;
  std::string _refreshToken;
};

}  // namespace bw
