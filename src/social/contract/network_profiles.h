/*
 * Holds the replies' fields under names close to the networks' own, apart from the game's profile.
 * A struct has to be filled by ReadFromJson before it is converted, since a new one has only empty
 * strings, zeros and false.
 */
#pragma once

#include <string>

#include "social/contract/social_profile.h"

// A person as each network's replies describe them. Each converts to the game's own profile.
namespace bw {

struct FacebookPictureData {
  std::string url;
  bool is_silhouette = false;
};

struct FacebookPicture {
  FacebookPictureData data;
};

struct FacebookSocialProfile {
  // Month first: 03/07/1990 is the 7th of March.
  static constexpr const char* TIME_FORMAT = "MM/dd/yyyy";

  void ReadFromJson(const Json& json);
  explicit operator SocialProfile() const;

  std::string id, name, first_name, last_name, gender, birthday, city, country;
  FacebookPicture picture;
  bool installed = false;
};

struct VKSocialProfile {
  // Day first: 03.07.1990 is the 3rd of July.
  static constexpr const char* TIME_FORMAT = "dd.MM.yyyy";

  void ReadFromJson(const Json& json);
  explicit operator SocialProfile() const;

  std::string first_name, last_name, photo_medium, deactivated, bdate, city, country;
  // `sex` goes into the game's profile unchanged, so it has to follow the same scale.
  int uid = 0, user_id = 0, online = 0, sex = 0;
};

struct OkLocation {
  std::string country;
  std::string city;
};

struct OKSocialProfle {
  void ReadFromJson(const Json& json);
  explicit operator SocialProfile() const;

  std::string uid, name, first_name, last_name, gender, birthday, pic_1, pic_2;
  OkLocation location;
  int age = 0;
  bool has_email = false;
};

}  // namespace bw
