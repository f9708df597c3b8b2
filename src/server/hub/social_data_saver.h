#pragma once

#include "server/hub/social_data.h"

namespace bw {

// The way to the social cache. Every Save stores it at once.
class SocialDataSaver {
 public:
  static void ReadData();
  // Forgets the cache, in the store and in memory: the next store must not write a signed-out account's
  // friends back.
  static void Clear();

  static void GetSocialData(std::vector<FriendProgress>& fProgress, std::vector<SocialProfile>& appFriends,
                            std::vector<SocialProfile>& invFriends);
  static void SaveSocialData(const std::vector<FriendProgress>& fProgress,
                             const std::vector<SocialProfile>& appFriends,
                             const std::vector<SocialProfile>& invFriends);

  // Null when nothing is cached for that level.
  static const FriendsLevelScore* GetFriendsScore(int season, int level);
  // A level outside the grid is not kept.
  static void SaveFriendsScore(const FriendsLevelScore& score);

  // A profile without a user id counts as none.
  static std::optional<SocialProfile> GetUserProfile();
  static void SaveUserProfile(const std::optional<SocialProfile>& profile);
};

}  // namespace bw
