#pragma once

#include "base/json.h"
#include "social/contract/base_social_adapter.h"

namespace bw {

// What Facebook, VK and OK have in common: a web API that takes an access token, and a stored session that is
// resumed once its token has been found to work.
class WebApiAdapter : public BaseSocialAdapter {
 public:
  void CheckToken(const std::string& accessToken, const std::string& userId,
                  ResponseCallback callback) override;
  void GetUserProfile(GetProfileOptions options, ProfileCallback callback) override;
  void ClearLoginData() override;
  LoginResponse GetAuthData() const override;

 protected:
  using Query = HttpRequest::Fields;

  struct Reply {
    // The body on success, and otherwise what went wrong.
    BaseResponse result;
    // With the request's token blotted out: errors may quote the request, and these texts reach the log.
    std::string body;
    Json json;
  };
  using ReplyCallback = std::function<void(const Reply&)>;

  WebApiAdapter(SocialNetworkType type, const char* sessionKey, const char* restoredText)
      : _type(type), _sessionKey(sessionKey), _restoredText(restoredText) {}

  // In their order, and not escaped.
  static std::string JoinQuery(const Query& query);

  template <class NetworkProfile>
  static SocialProfile ReadProfile(const Json& json) {
    NetworkProfile profile;
    profile.ReadFromJson(json);
    return static_cast<SocialProfile>(profile);
  }
  template <class NetworkProfile>
  static std::vector<SocialProfile> ReadProfiles(const Json& list) {
    std::vector<SocialProfile> profiles;
    for (const Json& item : list.Items()) profiles.push_back(ReadProfile<NetworkProfile>(item));
    return profiles;
  }

  // One of this network's settings.
  std::string Setting(std::string_view key) const;
  void Get(const std::string& url, ReplyCallback callback);
  void Send(HttpRequest request, std::string secret, ReplyCallback callback);
  void FetchProfile(ProfileCallback callback);

  // Null when there is none.
  Json ReadSession() const;
  void StoreSession() const;
  void EndSession();
  // False, and no answer, when no session is stored.
  bool TryRestoreSession(const LoginCallback& callback);
  // Ends a sign-in that the player went through: finds out whose token it is, and stores the session.
  void LoginWithToken(std::string token, LoginCallback callback);
  void FinishLogout(const ResponseCallback& callback);
  LoginResponse SignedIn(std::string text) const;

 private:
  virtual std::string ProfileUrl(const std::string& token) const = 0;
  // Nothing when the reply describes nobody.
  virtual std::optional<SocialProfile> ReadOwnProfile(const Json& reply) const = 0;
  // What the check of a token answers, given whether the reply describes the expected player.
  virtual BaseResponse JudgeCheck(const Reply& reply, bool isSamePlayer) const = 0;
  virtual std::string DescribeError(const Reply& reply) const { return reply.body; }
  // The stored session has failed its check with that code. True when the adapter goes on to answer by
  // itself.
  virtual bool RecoverSession(int code, const LoginCallback& callback) = 0;
  virtual Json SessionJson() const;

  SocialNetworkType _type;
  const char* _sessionKey;
  const char* _restoredText;
};

}  // namespace bw
