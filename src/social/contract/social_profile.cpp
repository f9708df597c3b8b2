/*
 * Writes a profile to JSON and reads it back under keys spelled like the fields. Both functions
 * have to use the same nine keys: one renamed on a single side is no longer found, and one renamed
 * on both no longer matches profiles written earlier.
 */
#include "social/contract/social_profile.h"

#include "base/json.h"

namespace bw {

Json SocialProfile::ToJsonObject() const {
  return Json::Object({{"Uid", Uid},
                       {"PictureUrl", PictureUrl},
                       {"Name", Name},
                       {"Age", Age},
                       {"Sex", Sex},
                       {"FirstName", FirstName},
                       {"LastName", LastName},
                       {"Country", Country},
                       {"City", City}});
}

void SocialProfile::ReadFromJson(const Json& json) {
  Uid = json.GetString("Uid");
  PictureUrl = json.GetString("PictureUrl");
  Name = json.GetString("Name");
  Age = json.GetInt("Age");
  Sex = json.GetInt("Sex");
  FirstName = json.GetString("FirstName");
  LastName = json.GetString("LastName");
  Country = json.GetString("Country");
  City = json.GetString("City");
}

}  // namespace bw
