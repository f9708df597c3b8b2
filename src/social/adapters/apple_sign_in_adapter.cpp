/*
 * Answers the social calls at once, without asking any service. Login fails, while CheckToken and
 * GetFriends report success with nothing behind it. OnLoginSuccess is the path here that fills the
 * session fields, and ClearLoginData empties them again, which Logout does before it answers.
 */
#include "social/adapters/apple_sign_in_adapter.h"

#include "engine/services.h"
#include "platform/key_value_store.h"

namespace bw {
namespace {

// This adapter only deletes the key; OnLoginSuccess keeps the id in memory and does not write it
// to the store.
constexpr std::string_view USER_ID_KEY = "AppleSignIn_UserId";

}  // namespace

BaseResponse AppleSignInAdapter::NotSupported() {
  return {BaseResponse::UNKNOWN_ERROR, "Not supported by Sign in with Apple"};
}

void AppleSignInAdapter::Login(LoginCallback callback) {
  callback({{BaseResponse::UNKNOWN_ERROR, "Sign in with Apple is available only on iOS"},
            {},
            {},
            SocialNetworkType::Apple});
}

void AppleSignInAdapter::OnLoginSuccess(const std::string& userId, const std::string& name,
                                        const std::string& identityToken, const LoginCallback& callback) {
  _accessToken = identityToken;
  _userID = userId;
  _isLogined = true;
  // An empty name becomes "Apple ID", in the full name and the first name alike.
  const std::string shownName = name.empty() ? "Apple ID" : name;
  _userProfile = {.Uid = userId, .Name = shownName, .FirstName = shownName};
  callback({{BaseResponse::CODE_SUCCESS}, userId, identityToken, SocialNetworkType::Apple});
}

void AppleSignInAdapter::Logout(ResponseCallback callback) {
  ClearLoginData();
  callback({BaseResponse::CODE_SUCCESS});
}

void AppleSignInAdapter::CheckToken(const std::string&, const std::string&, ResponseCallback callback) {
  callback({BaseResponse::CODE_SUCCESS});
}

void AppleSignInAdapter::GetFriends(GetFriendsOptions, FriendsCallback callback) {
  callback({{BaseResponse::CODE_SUCCESS}});
}

void AppleSignInAdapter::GetUserProfile(GetProfileOptions, ProfileCallback callback) {
  // The code follows the profile: success while one is held, an unknown error once ClearLoginData
  // has reset it.
  callback({{_userProfile ? BaseResponse::CODE_SUCCESS : BaseResponse::UNKNOWN_ERROR}, _userProfile});
}

void AppleSignInAdapter::ClearLoginData() {
  _userProfile.reset();
  _accessToken.clear();
  _userID.clear();
  _isLogined = false;
  GetStore().Delete(USER_ID_KEY);
  GetStore().Flush();
}

}  // namespace bw
