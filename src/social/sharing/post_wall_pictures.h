#pragma once

#include <string>

#include "social/social_network_type.h"

namespace bw {

class Json;

// One collection item's pictures for the networks.
struct PostPictureData {
  // "ok" only when the row has one.
  void ReadFromJson(const Json& json);
  std::string GetLocalizedFacebookPicture() const;
  // For the log.
  std::string ToString() const;

  std::string vk, url, url_en, url_ja, url_cn, ok;
};

// The picture that goes with a wall post: a photo of the game's group on VK, and elsewhere an address on the
// content host, in the player's language.
class PostWallPictures {
 public:
  static std::string GetLevelCompleteCommonPicture(SocialNetworkType type);
  static std::string GetChampionPicture(SocialNetworkType type);
  static std::string GetCoinsPrizePicture(SocialNetworkType type);
  // All empty for an item that the built-in table lacks.
  static PostPictureData GetCollectionItemPicture(int season);
};

}  // namespace bw
