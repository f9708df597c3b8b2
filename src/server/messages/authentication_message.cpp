/*
 * Builds the JSON that tells the server who the player is and how far they have got. The three
 * progress lists become objects keyed by index, with empty entries left out, in the form that
 * ServerDataModel::Player reads back.
 */
#include "server/messages/authentication_message.h"

#include "base/text.h"

namespace bw {

Json AuthenticationMessageParams::ToJsonObject() const {
  Json results = Json::Object();
  for (size_t i = 0; i < seasons.size(); ++i) {
    // A season that is present but has no levels still goes out, as an empty object.
    if (seasons[i]) results.Set(ToText(i), seasons[i]->ToJsonObject());
  }
  Json unlocked = Json::Object();
  for (size_t i = 0; i < unlocked_levels.size(); ++i) {
    // The key is the season whose last level is done, not the one it opens: flag 0 gives "0":
    // {"19": true} and unlocks season 1.
    if (unlocked_levels[i]) unlocked.Set(ToText(i), Json::Object({{ServerDataModel::LAST_LEVEL_KEY, true}}));
  }
  Json bags = Json::Object();
  for (size_t i = 0; i < opened_bags.size(); ++i) {
    if (!opened_bags[i].IsEmpty()) bags.Set(ToText(i), opened_bags[i].ToJsonObject());
  }

  // The constants are fields that the server asks for and this game has no value for.
  return Json::Object({{"age", 0},
                       {"app_version", 0},
                       {"auth_key", nullptr},
                       {"auth_params", nullptr},
                       {"first_name", first_name},
                       {"friends", Json::ArrayOf(friends)},
                       {"last_name", last_name},
                       {"ppid", ppid},
                       {"mobile_platform", mobile_platform},
                       {"session", nullptr},
                       {"session_refferer", nullptr},
                       {"sex", 0},
                       {"type", type},
                       {"levels_complete", std::move(results)},
                       {"unlocked_levels", std::move(unlocked)},
                       {"opened_bags_nerf", std::move(bags)}});
}

}  // namespace bw
