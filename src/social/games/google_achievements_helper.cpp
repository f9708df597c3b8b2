/*
 * Counts destroyed items by kind and sends the totals as achievement steps. A report adds one to a
 * slot of _toReport, and the ReportAchievementProgress routine empties the slots in turn, so many
 * tiles of a kind reach the service as one increment.
 */
#include "social/games/google_achievements_helper.h"

#include "app/app_controller.h"
#include "social/games/google_game_center_controller.h"

namespace bw {
namespace {

constexpr float SECONDS_BETWEEN_ROUNDS = 2;
// Indexed by Kind, so the order has to match the enum's.
constexpr std::string_view NAMES[] = {"Tomatoes",     "Cucumbers", "Lemons",      "Pumpkins", "Eggplants",
                                      "Blackberries", "Garlic",    "Butterflies", "Worms",    "Stones"};

GoogleGameCenterController& GameCenter() {
  return *AppController::GetInstance().GoogleGameCenterController;
}

}  // namespace

void GoogleAchievementsHelper::ReportTileDestroyed(ItemType type) {
  static constexpr std::pair<ItemType, Kind> KINDS[] = {
      {ItemType::TileRed, Tomatoes},      {ItemType::TileGreen, Cucumbers},
      {ItemType::TileBlue, Blackberries}, {ItemType::TileYellow, Lemons},
      {ItemType::TilePurple, Eggplants},  {ItemType::TileOrange, Pumpkins},
      {ItemType::TileWhite, Garlic},      {ItemType::SuperLongTile, Butterflies}};
  for (const auto& [tile, kind] : KINDS) {
    if (tile == type) Count(kind);
  }
}

void GoogleAchievementsHelper::Count(Kind kind) {
  if (GameCenter().CanReportAchievement()) ++_toReport[kind];
}

Routine GoogleAchievementsHelper::ReportAchievementProgress() {
  while (GameCenter().CanReportAchievement()) {
    for (size_t kind = 0; kind < _toReport.size(); ++kind) {
      // The slot is zeroed as it is read, so nothing is sent twice, and an empty slot sends
      // nothing.
      if (const int count = std::exchange(_toReport[kind], 0))
        GameCenter().IncrementAchievement(NAMES[kind], count);
      // Waits a frame after each kind, which spreads a round over ten frames.
      co_await EndOfFrame();
    }
    co_await Seconds(SECONDS_BETWEEN_ROUNDS);
  }
}

}  // namespace bw
