#pragma once

#include <string>
#include <string_view>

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
  // The group's photos for the seasonal sales' posts, {0} being the group. No sale posts yet.
  static constexpr std::string_view CRISTMAS_SALE_VK = "photo-{0}_4";
  static constexpr std::string_view VALENTINE_SALE_VK = "photo-{0}_5";
  static constexpr std::string_view SPRINGCOME_SALE_VK = "photo-{0}_6";
  static constexpr std::string_view FOOLSDAY_SALE_PATTERN_VK_1 = "photo-{0}_7";
  static constexpr std::string_view FOOLSDAY_SALE_PATTERN_VK_2 = "photo-{0}_8";
  static constexpr std::string_view FOOLSDAY_SALE_PATTERN_VK_3 = "photo-{0}_9";
  static constexpr std::string_view PLANTTREE_SALE_VK = "photo-{0}_10";

  static std::string GetLevelCompleteCommonPicture(SocialNetworkType type);
  static std::string GetChampionPicture(SocialNetworkType type);
  static std::string GetCoinsPrizePicture(SocialNetworkType type);
  // All empty for an item that the built-in table lacks.
  static PostPictureData GetCollectionItemPicture(int season);
};

}  // namespace bw
