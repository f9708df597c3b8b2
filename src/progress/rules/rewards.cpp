/*
 * Gives the player coins, boosters and lives that aren't bought: daily gifts, a reward for a long
 * absence, path notes, cross promotion, ads, quests and requests. Most rewards have a check that
 * reads a flag, date or version in the record, and a consuming method that changes it and credits
 * the goods. The mark is usually set first, so that the save inside GiveCoins stores both at once.
 * CalculateReturnReward and CalculateEverydayGift share VisitDateTime, so their order matters.
 */
#include "app/app_controller.h"
#include "base/log.h"
#include "base/text.h"
#include "progress/rules/progress_state.h"
#include "shop/ads/ad_helper.h"

namespace bw {

using namespace GameConstants;
using namespace ProgressRules;

namespace {

// The day whose gift is extra moves. GiftOfDay has no reward for it, so ConsumeEveryDayGift
// handles it apart.
constexpr int MOVES_GIFT_DAY = 2;

constexpr int PATH_NOTES_SEASON = 2;  // A player who hasn't got this far knows no older version.
constexpr int PATH_NOTES_COINS = 500;
constexpr int PATH_NOTES_PAYER_COINS = 1000;
constexpr int RECENT_PURCHASE_DAYS = 30;

// Raising this offers the path notes, and their coins, once more to players whose record holds a
// lower version.
Version PathNotesVersion() {
  return {1, 13, 0};
}

// Days count from 0. Day 2 and numbers outside 0 to 6 give no reward object.
std::optional<RewardData> GiftOfDay(int day) {
  using Boosters = std::vector<BonusRewardData>;
  switch (day) {
    case 0:
      return RewardData(DAILY_COINS_1, false);
    case 1:
      return RewardData(DAILY_COINS_2, false);
    case 3:
      return RewardData(DAILY_COINS_3, false);
    case 4:
      return RewardData(Boosters{{BonusTypes::SingleTile, DAILY_BONUS_SINGLE}});
    case 5:
      return RewardData(DAILY_COINS_4, false);
    case 6:
      return RewardData(Boosters{{BonusTypes::LineVertical, DAILY_BONUS_LINE}});
    default:
      return std::nullopt;
  }
}

}  // namespace

// Gives one kind of goods per reward: boosters come first, then coins, then unlimited lives. A
// reward with both coins and time gives only the coins. An empty list returns without a save.
void UserDataHolder::Award(std::span<const RewardData> rewards) {
  if (rewards.empty()) return;
  for (const RewardData& reward : rewards) {
    if (reward.IsBonus) {
      for (const auto [type, count] : reward.Bonuses) ChangeStock(type, count);
    } else if (reward.Coins > 0) {
      ChangeCoins(reward.Coins);
    } else if (reward.IsUnlim) {
      // Saves by itself, in the middle of the list; the rewards after it wait for the save at the
      // end.
      GrantUnlimitedLives(reward.Time);
    }
  }
  WriteUserData();
}

// The day number of the waiting gift, or -1 once it has been taken.
int UserDataHolder::GetEverdayGiftData() {
  return Data().GiftToken ? -1 : Data().DayGift;
}

// Marks the gift as taken before crediting it. On day 2 the result is empty although the player
// got extra moves, so a caller can't take an empty result for no gift.
std::optional<RewardData> UserDataHolder::ConsumeEveryDayGift(int giftDay) {
  Data().GiftToken = true;
  if (giftDay == MOVES_GIFT_DAY) Data().ExtraMovesGift = DAILY_STEPS;
  const std::optional<RewardData> gift = GiftOfDay(giftDay);
  if (gift) {
    for (const auto [type, count] : gift->Bonuses) RestockAndReport(type, count);
  }
  // Called even with 0 coins, because its save is the one that stores the token, the extra moves
  // and the boosters.
  GiveCoins(gift ? gift->Coins : 0, CoinsEvent::AfterSave);
  return gift;
}

int UserDataHolder::ConsumeEverydayGiftMoves() {
  if (Data().ExtraMovesGift <= 0) return 0;
  // Read and cleared in one step, then saved, so the moves are handed out once.
  const int moves = std::exchange(Data().ExtraMovesGift, 0);
  WriteUserData();
  return moves;
}

// Moves the daily gift on, and doesn't save. Time counts from the start of the day of the last
// counted visit: after a visit at 22:00, a return at 01:00 is 1620 minutes on, not 180.
void UserDataHolder::CalculateEverydayGift() {
  UserData& data = Data();
  const DateTime now = GetClock().Now();
  if (data.VisitDateTime.IsEmpty()) data.VisitDateTime = now;
  const double minutes = (now - data.VisitDateTime.Date()).TotalMinutes();
  // Too early for a new gift. VisitDateTime stays as it was, so short visits don't push the next
  // gift back.
  if (minutes <= GIFT_MIN_MINUTES) return;

  data.GiftToken = false;
  // Moves from the last gift that weren't used are lost when a new one is due.
  data.ExtraMovesGift = 0;
  if (minutes < GIFT_MAX_MINUTES) {
    // After the last day, GIFT_DAYS - 1, the round starts again at 0.
    data.DayGift = data.DayGift < GIFT_DAYS - 1 ? data.DayGift + 1 : 0;
    TryGiveGoogleAchievementForDaysStreak();
  } else {
    data.DayGift = 0;
    data.GameDaysStreak = 0;
  }
  data.VisitDateTime = now;
}

// Has to run before CalculateEverydayGift, which sets VisitDateTime to now and so wipes out the
// absence measured here. The reward is only noted, and waits for ConsumeLongReturnReward.
void UserDataHolder::CalculateReturnReward() {
  const DateTime lastVisit = Data().VisitDateTime;
  if (lastVisit.IsEmpty() || (GetClock().Now() - lastVisit).TotalDays() < LONG_RETURN_DAYS) return;
  Data().NeedToGetLongReturnReward = true;
  WriteUserData();
}

bool UserDataHolder::GetIsLongReturnRewardAvailable() {
  return Data().NeedToGetLongReturnReward;
}

void UserDataHolder::ConsumeLongReturnReward() {
  ChangeCoins(LONG_RETURN_COINS);
  Data().NeedToGetLongReturnReward = false;
  WriteUserData();
}

// Not a plain check: for a player without the needed season it marks the notes as seen and saves,
// so they aren't offered later. When it answers true it marks nothing, and keeps answering true
// until AwardPathNotesCoins.
bool UserDataHolder::CheckShowPathNotes() {
  if (Data().LastPathNotesVersion >= PathNotesVersion()) return false;
  if (IsSeasonOpened(PATH_NOTES_SEASON)) return true;
  Data().LastPathNotesVersion = PathNotesVersion();
  WriteUserData();
  return false;
}

// A purchase 29 days ago gives 1000 coins; at exactly 30 days it is 500.
int UserDataHolder::GetPathNotesCoins() {
  const bool paidRecently = (GetClock().Now() - Data().LastPurchaseTime).TotalDays() < RECENT_PURCHASE_DAYS;
  return paidRecently ? PATH_NOTES_PAYER_COINS : PATH_NOTES_COINS;
}

void UserDataHolder::AwardPathNotesCoins() {
  Data().LastPathNotesVersion = PathNotesVersion();
  GiveCoins(GetPathNotesCoins(), CoinsEvent::AfterSave);
}

DateTime UserDataHolder::CrossPromoLastShowDateTime() {
  return Data().CrossPromoLastShowDateTime;
}

void UserDataHolder::ConsumeCrossPromoWindowShow() {
  // Kept in UTC, unlike VisitDateTime, so compare it with UtcNow.
  Data().CrossPromoLastShowDateTime = GetClock().UtcNow();
  WriteUserData();
}

bool UserDataHolder::IsCrossPromoRewardTaken() {
  return Data().CrossPromoIsRewardTaken;
}

std::optional<RewardData> UserDataHolder::ConsumeCrossPromoClick() {
  // The exchange sets the flag and tells whether it was set already, so a second click gets
  // nothing.
  if (std::exchange(Data().CrossPromoIsRewardTaken, true)) return std::nullopt;
  GiveCoins(CROSS_PROMO_COINS, CoinsEvent::BeforeSave);
  return RewardData(CROSS_PROMO_COINS, false);
}

bool UserDataHolder::CanShowAdVideoForFreeCoins() {
  Log::Info("[Ads] CanShowAdVideoForFreeCoins");
  const AdHelper& ads = *AppController::GetInstance().AdHelper;
  return ads.IsSessionReady() && ads.IsAdReady();
}

// Results other than Coins and Supertile give nothing. Coins are saved first, and the time of the
// video by a second save.
void UserDataHolder::GiveAdReward(int adCounter, AdRewardResults results) {
  Log::Info(Format("VIDEO REWRD {0}", adCounter));
  if (results == AdRewardResults::Coins) {
    GiveCoins(AD_REWARD, CoinsEvent::AfterSave);
    ConsumeAdVideoForFreeCoins();
  } else if (results == AdRewardResults::Supertile) {
    GivePlayerSuperTile();
  }
}

void UserDataHolder::ConsumeAdVideoForFreeCoins() {
  Data().AdVideoFreeCoinsTimeStamp = GetClock().UtcNow();
  WriteUserData();
}

void UserDataHolder::OnSucessLoginedFirstTime() {
  GiveCoins(AUTH_REWARD, CoinsEvent::AfterSave);
}

void UserDataHolder::OnQuestRewardCompleted() {
  GiveCoins(QUEST_COINS, CoinsEvent::BeforeSave);
}

void UserDataHolder::OnRequestSended() {
  GiveCoins(REQUEST_COINS, CoinsEvent::BeforeSave);
}

}  // namespace bw
