/*
 * Declares what an analytics worker can send and the event that implements it. A caller fills the
 * public fields, and each conversion reads them afresh, so a change made between two conversions
 * shows in the second. The JSON text is a dump of ToDictionary, which keeps the two in agreement.
 */
#pragma once

#include <optional>
#include <string>

#include "base/json.h"
#include "base/ordered_map.h"

namespace bw {

// Something that an analytics worker can send.
class IAnalycicsObject {
 public:
  // Virtual, so that an object can be deleted through this interface.
  virtual ~IAnalycicsObject() = default;

  virtual std::string ToJsonString() const = 0;
  virtual OrderedMap<std::string, std::string> ToStringDictionary() const = 0;
  virtual Json ToDictionary() const = 0;
};

// One event of the game's own analytics channel. Each field goes by its own name, except that event_name is
// "event". A text that is unset is null in JSON.
struct AnalyticsEvent final : IAnalycicsObject {
  using OptionalText = std::optional<std::string>;

  static constexpr int TASK_FACTOR = 10'000;
  static constexpr int TASK_FACTOR_2 = 1'000'000;

  std::string ToJsonString() const override { return ToDictionary().Dump(); }
  OrderedMap<std::string, std::string> ToStringDictionary() const override;
  Json ToDictionary() const override;

  OptionalText event_name;
  OptionalText event_category;
  OptionalText event_label;
  // The numbers have no unset state: one that is never filled goes out as 0 and can't be told from
  // a real 0.
  int event_value = 0;
  int event_count = 0;
  int coin_operations = 0;
  int item_operations = 0;
  int value2 = 0;
  int value3 = 0;
  int value4 = 0;
  int value5 = 0;
  int value6 = 0;
  OptionalText screen;
  int balance_coin = 0;
  int balance_item = 0;
  int balance_attempts = 0;
  int location_star_total = 0;
  int level = 0;
  OptionalText level_label;
  int max_level = 0;
  int game_count = 0;
  OptionalText app_version;
  OptionalText environment;
  OptionalText idfv_gadid;
  OptionalText android_id;
  OptionalText device_language;
  OptionalText device_manufacturer;
  OptionalText device_model;
  OptionalText install_time;
  OptionalText uid;
  int user_age_app = 0;
  OptionalText user_gender_app;
  OptionalText user_country_app;
  OptionalText user_city_app;
  int user_friends_total = 0;
  int user_friends_app = 0;
  int user_friends_invitable = 0;
  OptionalText screen_resolution;
  OptionalText os_version;
  OptionalText event_id;
  OptionalText device_root;
  // From here on the texts are plain strings, so one that is never filled goes out as an empty
  // text and not as null.
  std::string text1;
  std::string text2;
  std::string text3;
  std::string device_network;
  std::string auth_platform;
  std::string app_locale;
};

}  // namespace bw
