/*
 * Marks in memory, by session number, when the player bought or used boosters and bought moves
 * with few coins left. UpdateSalesAnalyticsSession starts a session and clears the marks; the
 * other methods then write the current number into theirs.
 */
#include "progress/rules/progress_state.h"

namespace bw {

namespace {

// The number that is never reached: 19 is followed by 1, which keeps 0 free to mean none.
constexpr int SESSIONS_IN_ROUND = 20;
constexpr int MOVES_BOUGHT_SHORT_OF = 300;

// GetBonus answers 0 for a type without stock, so without this test such a type would look used
// up.
bool HasStock(BonusTypes type) {
  return type == BonusTypes::SingleTile || type == BonusTypes::LineVertical || type == BonusTypes::Mixer;
}

SalesAnalyticsMarkers& Markers() {
  return UserDataHolder::Session().salesAnalytics;
}

}  // namespace

void UserDataHolder::UpdateSalesAnalyticsSession() {
  SalesAnalyticsMarkers& markers = Markers();
  if (++markers._salesAnalyticsSessionCount >= SESSIONS_IN_ROUND) markers._salesAnalyticsSessionCount = 1;
  markers._playerBoughtBonusSession = 0;
  markers._playerUseBonusSession = 0;
  markers._playerUseBonusToZero = 0;
  markers._playerBoughtMovesCoins300 = 0;
}

void UserDataHolder::UpdateSalesAnalyticsBoughtBonus() {
  Markers()._playerBoughtBonusSession = Markers()._salesAnalyticsSessionCount;
}

void UserDataHolder::UpdateSalesAnalyticsUseBonus(BonusTypes type) {
  Markers()._playerUseBonusSession = Markers()._salesAnalyticsSessionCount;
  UpdatePlayerUseBonusToZero(type);
}

// Call it after the stock has gone down. A booster with some left keeps the earlier mark; a type
// without stock clears it.
void UserDataHolder::UpdatePlayerUseBonusToZero(BonusTypes type) {
  SalesAnalyticsMarkers& markers = Markers();
  if (!HasStock(type)) {
    markers._playerUseBonusToZero = 0;
  } else if (GetBonus(type) == 0) {
    markers._playerUseBonusToZero = markers._salesAnalyticsSessionCount;
  }
}

// Both callers take the price first, so this tests what is left: 350 coins less a price of 100
// leaves 250, and the mark is set.
void UserDataHolder::UpdatePlayerAnalyticsBoughtMoves() {
  if (Data().Coins < MOVES_BOUGHT_SHORT_OF) {
    Markers()._playerBoughtMovesCoins300 = Markers()._salesAnalyticsSessionCount;
  }
}

}  // namespace bw
