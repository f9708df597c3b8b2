/*
 * Turns an event into JSON and into a table of texts. ToDictionary is the one place that lists the
 * fields, and the other two conversions start from it, so a field added to the struct is sent only
 * once it is listed there too.
 */
#include "analytics/tables/analytics_event.h"

namespace bw {

namespace {

// The key stays in the object even when the text is unset, so all events have the same set of
// keys. A text that is set but empty stays an empty text.
Json OrNull(const AnalyticsEvent::OptionalText& text) {
  return text ? Json(*text) : Json();
}

}  // namespace

Json AnalyticsEvent::ToDictionary() const {
  // Only the optional texts need OrNull; numbers and plain strings go in as they are.
  return Json::Object({
      {"event", OrNull(event_name)},
      {"event_category", OrNull(event_category)},
      {"event_label", OrNull(event_label)},
      {"event_value", event_value},
      {"event_count", event_count},
      {"coin_operations", coin_operations},
      {"item_operations", item_operations},
      {"value2", value2},
      {"value3", value3},
      {"value4", value4},
      {"value5", value5},
      {"value6", value6},
      {"screen", OrNull(screen)},
      {"balance_coin", balance_coin},
      {"balance_item", balance_item},
      {"balance_attempts", balance_attempts},
      {"location_star_total", location_star_total},
      {"level", level},
      {"level_label", OrNull(level_label)},
      {"max_level", max_level},
      {"game_count", game_count},
      {"app_version", OrNull(app_version)},
      {"environment", OrNull(environment)},
      {"idfv_gadid", OrNull(idfv_gadid)},
      {"android_id", OrNull(android_id)},
      {"device_language", OrNull(device_language)},
      {"device_manufacturer", OrNull(device_manufacturer)},
      {"device_model", OrNull(device_model)},
      {"install_time", OrNull(install_time)},
      {"uid", OrNull(uid)},
      {"user_age_app", user_age_app},
      {"user_gender_app", OrNull(user_gender_app)},
      {"user_country_app", OrNull(user_country_app)},
      {"user_city_app", OrNull(user_city_app)},
      {"user_friends_total", user_friends_total},
      {"user_friends_app", user_friends_app},
      {"user_friends_invitable", user_friends_invitable},
      {"screen_resolution", OrNull(screen_resolution)},
      {"os_version", OrNull(os_version)},
      {"event_id", OrNull(event_id)},
      {"device_root", OrNull(device_root)},
      {"text1", text1},
      {"text2", text2},
      {"text3", text3},
      {"device_network", device_network},
      {"auth_platform", auth_platform},
      {"app_locale", app_locale},
  });
}

OrderedMap<std::string, std::string> AnalyticsEvent::ToStringDictionary() const {
  // Kept in a local, since the loop both walks its members and looks their values up in it.
  const Json values = ToDictionary();
  OrderedMap<std::string, std::string> texts;
  // The keys are those of ToDictionary, and Json::GetString decides how a number or a null looks
  // as text.
  for (const JsonMember& member : values.Members()) texts.Set(member.key, values.GetString(member.key));
  return texts;
}

}  // namespace bw
