/*
 * Reads a person from the replies of three networks and converts each to a SocialProfile.
 * ReadFromJson takes the fields under the network's own key names; the conversion then brings sex
 * and age to the game's scale. Where the age comes from a date of birth, it is worked out during
 * the conversion against the current clock, so converting the same data a year later gives a
 * higher age.
 */
#include "social/contract/network_profiles.h"

#include "base/json.h"
#include "base/text.h"
#include "engine/services.h"
#include "platform/clock.h"

namespace bw {
namespace {

// Another word, or an empty text, gives 0 for unknown. VK's profile does not pass through here,
// because its reply already holds a number.
int SexOf(std::string_view gender) {
  return gender == "male" ? 2 : gender == "female" ? 1 : 0;
}

// People often keep their year of birth to themselves, and such a date does not parse.
int AgeOf(std::string_view birthday, std::string_view format) {
  const auto date = DateTime::ParseExact(birthday, format);
  // Counts whole years of 365 days and leaves out leap days. Someone born 7300 days ago gets 7300
  // / 365 = 20, about five days before the twentieth birthday.
  return date ? (GetClock().Now() - *date).Days() / 365 : 0;
}

}  // namespace

void FacebookSocialProfile::ReadFromJson(const Json& json) {
  id = json.GetString("id");
  name = json.GetString("name");
  first_name = json.GetString("first_name");
  last_name = json.GetString("last_name");
  gender = json.GetString("gender");
  birthday = json.GetString("birthday");
  installed = json.GetBool("installed");
  const Json& photo = json["picture"]["data"];
  picture.data = {photo.GetString("url"), photo.GetBool("is_silhouette")};
  // The place comes as one text, with the city before the first comma and the country after it.
  // With fewer than two parts, as in a text without a comma, both fields keep what they held
  // before.
  if (const auto place = Split(json["location"].GetString("name"), ','); place.size() >= 2) {
    city = place[0];
    country = place[1];
  }
}

FacebookSocialProfile::operator SocialProfile() const {
  return {.Uid = id,
          .PictureUrl = picture.data.url,
          .Name = name,
          .Age = AgeOf(birthday, TIME_FORMAT),
          .Sex = SexOf(gender),
          .FirstName = first_name,
          .LastName = last_name,
          .Country = country,
          .City = city};
}

void VKSocialProfile::ReadFromJson(const Json& json) {
  uid = json.GetInt("id");
  user_id = json.GetInt("user_id");
  online = json.GetInt("online");
  sex = json.GetInt("sex");
  first_name = json.GetString("first_name");
  last_name = json.GetString("last_name");
  photo_medium = json.GetString("photo_medium");
  deactivated = json.GetString("deactivated");
  bdate = json.GetString("bdate");
  city = json["city"].GetString("title");
  country = json["country"].GetString("title");
}

VKSocialProfile::operator SocialProfile() const {
  // The name is joined from its two parts because no full name is read from the reply. Uid is text
  // in the game's profile, so a uid of 42 becomes "42".
  return {.Uid = ToText(uid),
          .PictureUrl = photo_medium,
          .Name = first_name + " " + last_name,
          .Age = AgeOf(bdate, TIME_FORMAT),
          .Sex = sex,
          .FirstName = first_name,
          .LastName = last_name,
          .Country = country,
          .City = city};
}

void OKSocialProfle::ReadFromJson(const Json& json) {
  uid = json.GetString("uid");
  name = json.GetString("name");
  first_name = json.GetString("first_name");
  last_name = json.GetString("last_name");
  gender = json.GetString("gender");
  birthday = json.GetString("birthday");
  pic_1 = json.GetString("pic_1");
  pic_2 = json.GetString("pic_2");
  age = json.GetInt("age");
  has_email = json.GetBool("has_email");
  location = {json["location"].GetString("country"), json["location"].GetString("city")};
}

OKSocialProfle::operator SocialProfile() const {
  // The age is taken from the reply as it stands; birthday is read but plays no part in it.
  return {.Uid = uid,
          .PictureUrl = pic_1,
          .Name = name,
          .Age = age,
          .Sex = SexOf(gender),
          .FirstName = first_name,
          .LastName = last_name,
          .Country = location.country,
          .City = location.city};
}

}  // namespace bw
