#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "progress/game_constants.h"
#include "server/mini_top/mini_top_person_data.h"
#include "social/contract/social_profile.h"
#include "social/social_network_type.h"

namespace bw {

// The saved session: who signed in last, and on which network.
struct SocialData {
  std::string ToJsonString() const;
  void ReadFromJson(const Json& json);

  // None while signed out.
  SocialNetworkType Type = SocialNetworkType::None;
  // These two outlast a sign-out.
  std::string UserId;
  SocialNetworkType PrevType = SocialNetworkType::None;
  std::string AccessToken;
};

// A friend with their furthest level (from 1, over all seasons), or with their score on one level.
struct FriendProgress {
  Json ToJsonObject() const;
  void ReadFromJson(const Json& json);

  SocialProfile profile;
  int Level = 0;
  int Score = 0;
};

// The friends' results on one level.
struct FriendsLevelScore {
  Json ToJsonObject() const;
  void ReadFromJson(const Json& json);
  std::vector<MiniTopPersonData> GetMiniTopPersonData() const;

  int Season = 0;
  int Level = 0;
  std::vector<FriendProgress> Friends;
};

// By season and level.
using FriendsScoreGrid =
    std::vector<std::array<std::optional<FriendsLevelScore>, GameConstants::MAX_LEVEL_IN_SEASON>>;

// What is kept of the network between runs, so that friends show before the next sync.
struct SocialDataContainer {
  SocialDataContainer();

  std::string ToJsonString() const;
  void ReadFromJson(const Json& json);

  std::optional<SocialProfile> UserProfile;
  std::vector<FriendProgress> FriendsProgress;
  std::vector<SocialProfile> AppFriends;
  std::vector<SocialProfile> InvitableFriends;
  FriendsScoreGrid FriendsScore;
};

}  // namespace bw
