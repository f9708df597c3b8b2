/*
 * Builds the game's events and hands them to the analytics client. Level and booster events carry
 * the current level's number from AppController, while the event for restored lives carries that
 * of the opened level in the user data.
 */
#include "analytics/game_analytics.h"

#include "analytics/analytics_sdks.h"
#include "app/app_controller.h"
#include "base/ordered_map.h"
#include "engine/services.h"
#include "platform/analytics_sdk.h"
#include "platform/settings.h"
#include "progress/user_data_holder.h"

namespace bw::GameAnalytics {

namespace {

Json CurrentLevel() {
  return Json::Object({{"level", AppController::GetInstance().GetCurrentReadableLevelNubmer()}});
}

}  // namespace

void Init() {
  // Set before Init, so that it already holds while the client starts.
  AnalyticsSdks::Analytics().logging = true;
  AnalyticsSdks::Analytics().Init(GetSettings().GetString("analytics.apiKey"));
}

void LogLevelEvent(std::string_view name) {
  AnalyticsSdks::Analytics().LogEvent(name, CurrentLevel());
}

void LogBoosterBought(BonusTypes type) {
  // Just these three types have a name, so another booster needs an entry before it can be logged.
  static const OrderedMap<BonusTypes, std::string_view> NAMES = {{BonusTypes::SingleTile, "pitchfork"},
                                                                 {BonusTypes::LineVertical, "plow"},
                                                                 {BonusTypes::Mixer, "tornado"}};
  // A Mixer bought on level 12 goes out with level 12 and bonus "tornado".
  AnalyticsSdks::Analytics().LogEvent("get_item", CurrentLevel().Set("bonus", NAMES.Get(type)));
}

void LogLivesRestored() {
  const OpenedLevelData opened = UserDataHolder::GetOpenedLevel();
  const int number = AppController::GetReadableLevelNumber(opened.OpenedSeason, opened.OpenedLevel);
  AnalyticsSdks::Analytics().LogEvent("restore_attempt", Json::Object({{"max_level", number}}));
}

}  // namespace bw::GameAnalytics
