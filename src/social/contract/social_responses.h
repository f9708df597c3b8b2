#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "social/contract/social_profile.h"
#include "social/social_network_type.h"

namespace bw {

// How an operation on a social network ended.
struct BaseResponse {
  static constexpr int UNKNOWN_ERROR = 0;
  static constexpr int CODE_SUCCESS = 10;
  static constexpr int CODE_TIMEOUT = -12;
  static constexpr int CODE_HTTP_ERROR = -11;
  // Inside one of the network's dialogs.
  static constexpr int CODE_CANCEL = 9;

  bool IsSuccess() const { return Code == CODE_SUCCESS; }

  int Code = UNKNOWN_ERROR;
  std::string Text;
};

struct LoginResponse : BaseResponse {
  static constexpr int CODE_CANCEL = -13;
  // The network no longer accepts the stored token.
  static constexpr int CODE_ILLEGAL_TOKEN = -14;

  std::string UserId;
  std::string AccessToken;
  SocialNetworkType Type = SocialNetworkType::None;
  // The answer to resuming a stored session, as opposed to a sign-in that the player went through.
  bool IsTryRefreshSession = false;
  // The hub has granted the reward for the first sign-in.
  bool IsTakeReward = false;
};

// The answer to starting a network. No adapter gives one; its codes are kept for stored logs and peers.
struct InitResponse : BaseResponse {
  static constexpr int CODE_LOGIN = 77;
  static constexpr int CODE_WRONG_TOKEN = -15;
  static constexpr int CODE_NOT_LOGINED_BEFORE = -88;
};

struct FriendsListResponse : BaseResponse {
  std::vector<SocialProfile> FriendsList;
};

struct ProfileResponse : BaseResponse {
  std::optional<SocialProfile> Profile;
};

using ResponseCallback = std::function<void(const BaseResponse&)>;
using LoginCallback = std::function<void(const LoginResponse&)>;
using FriendsCallback = std::function<void(const FriendsListResponse&)>;
using ProfileCallback = std::function<void(const ProfileResponse&)>;

}  // namespace bw
