/*
 * Drives the offers from one saved record. A phase is stored as its kind and its end date, not as
 * a running count, so time spent away from the game counts too. InitNewbiePack decides once
 * whether the player gets the newbie pack; the cycle of packs starts when that pack is consumed,
 * or at once if there is none. From then on each tick checks whether the phase has ended, and
 * StartPhase begins the next.
 */
#include "shop/sales/sale_data_holder.h"

#include <algorithm>
#include <limits>

#include "engine/services.h"
#include "platform/clock.h"
#include "progress/player_prefs_saver.h"
#include "progress/user_data_holder.h"
#include "shop/sales/sale_window.h"

namespace bw {

namespace {

constexpr int NEWBIE_PACK_HOURS = 12;
// The pack is offered once this level of the first season is passed, unless the next one was passed before.
constexpr int NEWBIE_PACK_LEVEL = 15;
constexpr int SHOWN_DAYS = 3;
constexpr int HIDDEN_DAYS_BY_GROUP[] = {3, 3, 7, 14, 21, 30};

TimeSpan Since(DateTime utc) {
  return GetClock().UtcNow() - utc;
}

}  // namespace

SaleData& SaleDataHolder::Record() {
  return GameLocal<SaleData>();
}

void SaleDataHolder::LoadUserData() {
  // Replaces the whole record, so it must run before anything here that saves; otherwise a blank
  // record would be written over the stored one.
  Record() = PlayerPrefsSaver::ReadRecord<SaleData>(PlayerPrefsSaver::SALE_DATA_KEY);
}

void SaleDataHolder::Save() {
  PlayerPrefsSaver::WriteRecord(PlayerPrefsSaver::SALE_DATA_KEY, Data());
}

void SaleDataHolder::IncreaseTimers() {
  TrySwitchSalePackStatus();
  RealTimeUpdate();
}

void SaleDataHolder::InitNewbiePack() {
  SaleData& data = Record();
  if (!data.NewbiePackInitDone) {
    data.NewbiePackInitDone = true;
    // Decided once and kept: passing the later level afterwards doesn't take the pack away.
    data.NewbiePackEnabled = !UserDataHolder::IsLevelPassed(0, NEWBIE_PACK_LEVEL + 1);
    Save();
  }
  const bool isPending = data.NewbiePackEnabled && !data.NewbiePackExpired;
  // The next tick then opens the first shown phase.
  if (!isPending && data.PacksSaleStatus == PackPhase::NotStarted) StartPhase(PackPhase::Hidden, {});
}

bool SaleDataHolder::CanShowNewbiePack() {
  SaleData& data = Record();
  if (!data.NewbiePackEnabled || !UserDataHolder::IsLevelPassed(0, NEWBIE_PACK_LEVEL)) return false;
  // The flag is set before the window opens below, so later calls neither restart the hours nor
  // open it again.
  const bool isFirstTime = !std::exchange(data.NewbiePackStartSet, true);
  if (isFirstTime) {
    data.NewbiePackStartDate = GetClock().UtcNow();
    Save();
  }
  if (data.NewbiePackExpired) return false;
  if (isFirstTime) SaleWindow::Show(SaleWindow::NEWBIE_PACK, "", false);
  // The hours of the day alone, so that a pack which ran out unseen brings its button back to be ended.
  return Since(data.NewbiePackStartDate).Hours() < NEWBIE_PACK_HOURS;
}

float SaleDataHolder::GetNewbiePackTimer() {
  return static_cast<float>(
      (TimeSpan::FromHours(NEWBIE_PACK_HOURS) - Since(Data().NewbiePackStartDate)).TotalSeconds());
}

void SaleDataHolder::ConsumeNewbiePack(int hoursNumber) {
  Record().NewbiePackExpired = true;
  // This also saves the expiry set above. An overrun of 100 hours puts the end 28 hours in the
  // past; the next tick counts one day of that and shows the packs for the remaining two.
  StartPhase(PackPhase::Hidden, TimeSpan::FromDays(SHOWN_DAYS) - TimeSpan::FromHours(hoursNumber));
}

SaleDataHolder::ShowDecision SaleDataHolder::CanShowPacksSale() {
  FindSeasonalSalePack();
  // Asking has effects: CanShowNewbiePack may start that pack and open its window.
  if (!UserDataHolder::IsLevelPassed(1, 0) || CanShowNewbiePack() ||
      Data().PacksSaleStatus != PackPhase::Shown) {
    return ShowDecision::Nothing;
  }
  return Data().lastSeasonSaleDecision.name.empty() ? ShowDecision::Pack : ShowDecision::Season;
}

void SaleDataHolder::TryShowSaleWindow(bool fromButton) {
  if (CanShowPacksSale() == ShowDecision::Nothing) return;
  SaleWindow::Show(PlayerPaymentGroup(), Data().lastSeasonSaleDecision.name, fromButton);
}

int SaleDataHolder::GetSalePackTimer() {
  constexpr int64_t most = std::numeric_limits<int>::max();
  // An int holds about 68 years of seconds; a date further off is clamped instead of overflowing.
  return static_cast<int>(std::clamp(-Since(Data().PacksSaleTime).WholeSeconds(), -most, most));
}

void SaleDataHolder::ConsumeSalePack(int daysToCount) {
  ConsumeSeasonSaleTicket();
  // In group 2 the hidden phase is 7 days, so with 2 days counted it has 5 left.
  StartPhase(PackPhase::Hidden, TimeSpan::FromDays(GetDaysSalePackTime(PlayerPaymentGroup()) - daysToCount));
}

int SaleDataHolder::GetDaysSalePackTime(int group) {
  // An unknown group has no hidden days, so its packs are shown again straight away.
  return group >= 0 && group < std::ssize(HIDDEN_DAYS_BY_GROUP) ? HIDDEN_DAYS_BY_GROUP[group] : 0;
}

void SaleDataHolder::SetPlayerPaymentGroup(int group) {
  Record().PlayerPaymentGroup = group;
  Save();
}

void SaleDataHolder::StartPhase(PackPhase phase, TimeSpan length) {
  Record().PacksSaleStatus = phase;
  // The length may be zero or negative; the phase is then over by the next tick, which moves on
  // from it.
  Record().PacksSaleTime = GetClock().UtcNow() + length;
  Save();
}

// Catches up with the cycle after an absence of any length.
void SaleDataHolder::TrySwitchSalePackStatus() {
  const PackPhase ended = Data().PacksSaleStatus;
  const TimeSpan overdue = Since(Data().PacksSaleTime);
  if ((ended != PackPhase::Shown && ended != PackPhase::Hidden) || overdue <= TimeSpan()) return;
  const int hiddenDays = GetDaysSalePackTime(PlayerPaymentGroup());
  // Days since the last shown phase began; if that phase is the one that ended, its own three days
  // are added.
  const int daysSinceShown = overdue.Days() + (ended == PackPhase::Shown ? SHOWN_DAYS : 0);
  // In group 2 the cycle is 10 days. A shown phase that ended 5 days ago gives 8, so 5 hidden days
  // have passed and 2 remain. A hidden phase that ended 11 days ago gives 1, so the packs are
  // shown for 2 more days. The divisor is at least 3, even for an unknown group.
  const int dayOfCycle = daysSinceShown % (SHOWN_DAYS + hiddenDays);
  if (dayOfCycle >= SHOWN_DAYS) return ConsumeSalePack(dayOfCycle - SHOWN_DAYS);
  StartPhase(PackPhase::Shown, TimeSpan::FromDays(SHOWN_DAYS - dayOfCycle));
}

}  // namespace bw
