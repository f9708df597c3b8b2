#pragma once

#include <string>

namespace bw {

class Json;

// The player or a friend, whichever network they are on.
struct SocialProfile {
  Json ToJsonObject() const;
  void ReadFromJson(const Json& json);

  bool operator==(const SocialProfile&) const = default;

  std::string Uid;
  std::string PictureUrl;
  std::string Name;
  // Whole years; 0 when unknown.
  int Age = 0;
  // 0 unknown, 1 female, 2 male.
  int Sex = 0;
  std::string FirstName;
  std::string LastName;
  std::string Country;
  std::string City;
};

}  // namespace bw
