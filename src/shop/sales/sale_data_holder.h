#pragma once

#include "shop/sales/sale_data.h"

namespace bw {

// Runs the timed offers: the newbie pack, once and for twelve hours; then the packs, shown for three days and
// hidden for a while in turn; and the server's seasonal sales. Every change is saved at once.
class SaleDataHolder {
 public:
  enum class ShowDecision { Nothing = 0, Pack = 1, Season = 2 };

  static constexpr int TIME_UPD_PAUSE_SEC = 600;
  static constexpr int CHECK_SEASON_SALE_PAUSE_HOURS = 3;
  static constexpr int DAYS_TO_DISCOUNT_REAL_TIME = 1;
  static constexpr std::string_view ANY_LANG_KEY = "any";
  // Logs the talk with the server.
  static inline bool debugSales = false;

  static void LoadUserData();
  static const SaleData& Data() { return Record(); }
  // The once-a-second tick.
  static void IncreaseTimers();

  // --- The newbie pack ---

  static void InitNewbiePack();
  // The first time that the pack is due, this starts its hours and opens its window.
  static bool CanShowNewbiePack();
  // Seconds left; negative once it is over.
  static float GetNewbiePackTimer();
  // The packs follow in three days, less the hours by which the newbie pack has overrun.
  static void ConsumeNewbiePack(int hoursNumber);
  static bool NewbiePackExpiration() { return Data().NewbiePackExpired; }

  // --- The packs ---

  static ShowDecision CanShowPacksSale();
  static void TryShowSaleWindow(bool fromButton);
  // Seconds left of the current phase.
  static int GetSalePackTimer();
  // Begins a hidden phase of which that many days have passed.
  static void ConsumeSalePack(int daysToCount);
  // The hidden phase's length.
  static int GetDaysSalePackTime(int group);
  static int PlayerPaymentGroup() { return Data().PlayerPaymentGroup; }
  static void SetPlayerPaymentGroup(int group);
  static bool PlayerBoughtAnything() { return PlayerPaymentGroup() != 0; }

  // --- The server's time and the seasonal sales (seasonal_sales.cpp) ---

  static DateTime LastKnownRealTime() { return Data().lastKnownRealTime; }
  static void SetLastKnownRealTime(DateTime local);
  static void WriteUnixTimeAndGetSchedule(double seconds);
  static std::string GetScheduleVersion() { return Data().schedule.data.doc_version; }
  static void UpdateSchedule(SaleSchedule schedule);
  // The schedule's sales that run now, suit the player's language and locale, and aren't used up.
  static std::vector<Sale> GetEligibleSales();
  // Ends the seasonal sale on offer unless it has days to run. It puts no other in its place.
  static void FindSeasonalSalePackNow();
  static void ClearSeasonalSalesTickets();

 private:
  static SaleData& Record();
  static void Save();

  static void StartPhase(PackPhase phase, TimeSpan length);
  static void TrySwitchSalePackStatus();

  static void RealTimeUpdate();
  static void FindSeasonalSalePack();
  static void ConsumeSeasonSaleTicket();
};

}  // namespace bw
