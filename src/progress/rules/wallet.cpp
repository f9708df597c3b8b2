/*
 * Keeps the coins and booster stocks and spends them on moves, bribes and boosters. Changes to
 * either go through Increase, which stops at the ends of int. The methods differ in when they save
 * and when they raise their event, so callers depend on that order. BOOSTERS ties a type to its
 * stock and prices, and a type without a row has neither.
 */
#include "progress/rules/progress_state.h"

namespace bw {

using namespace GameConstants;
using namespace ProgressRules;

namespace {

constexpr int CHEAT_COINS = 1000;

struct Booster {
  BonusTypes type;
  // Points to a field of UserData rather than to a number, so the table can be constant and still
  // work on whichever record is loaded.
  int UserData::* stock;
  int price;
  int packagePrice;
};

constexpr Booster BOOSTERS[] = {
    {BonusTypes::SingleTile, &UserData::Pitchfork, SINGLE_TILE_PRICE, PACKAGE_1},
    {BonusTypes::LineVertical, &UserData::Plow, LINE_VERTICAL_PRICE, PACKAGE_2},
    {BonusTypes::Mixer, &UserData::Tornados, MIXER_PRICE, PACKAGE_3},
};

const Booster* FindBooster(BonusTypes type) {
  const auto* booster = std::ranges::find(BOOSTERS, type, &Booster::type);
  return booster == std::end(BOOSTERS) ? nullptr : booster;
}

// Null for a type without a stock. It goes straight to the record, so GetBonus asks IsLoaded
// first.
int* FindStock(BonusTypes type) {
  const Booster* booster = FindBooster(type);
  return booster ? &(UserDataHolder::Data().*booster->stock) : nullptr;
}

// A balance equal to the price is enough and leaves 0. A refusal changes nothing, and neither
// saves nor raises the event.
bool TryToPay(int price) {
  if (!UserDataHolder::CheckCoins(price)) return false;
  GiveCoins(-price, CoinsEvent::BeforeSave);
  return true;
}

}  // namespace

void ProgressRules::ChangeCoins(int64_t amount) {
  int& coins = UserDataHolder::Data().Coins;
  const int previous = coins;
  Increase(coins, amount);
  UserDataHolder::FireOnCoinsChangedEvent(previous);
}

void ProgressRules::GiveCoins(int64_t amount, CoinsEvent when) {
  if (when == CoinsEvent::BeforeSave) {
    ChangeCoins(amount);
    UserDataHolder::WriteUserData();
    return;
  }
  // The same change as ChangeCoins, written out because the save has to fall between the change
  // and the event.
  int& coins = UserDataHolder::Data().Coins;
  const int previous = coins;
  Increase(coins, amount);
  UserDataHolder::WriteUserData();
  UserDataHolder::FireOnCoinsChangedEvent(previous);
}

// The event carries the change: with 2 in stock and 3 added it says 3, where RestockAndReport says
// 5. For a type without a stock it is raised all the same.
void ProgressRules::ChangeStock(BonusTypes type, int count) {
  if (int* stock = FindStock(type)) Increase(*stock, count);
  UserDataHolder::OnBonusChanged.Raise(type, count);
}

void ProgressRules::RestockAndReport(BonusTypes type, int count) {
  if (int* stock = FindStock(type)) Increase(*stock, count);
  UserDataHolder::OnBonusChanged.Raise(type, UserDataHolder::GetBonus(type));
}

int UserDataHolder::GetCoins() {
  return IsLoaded() ? Data().Coins : 0;
}

bool UserDataHolder::CheckCoins(int price) {
  return Data().Coins >= price;
}

// Pass the balance from before the change, since the achievements get it along with the present
// one. Without handlers they aren't called either.
void UserDataHolder::FireOnCoinsChangedEvent(int previousSum) {
  if (!OnCoinsChanged.HasHandlers()) return;
  OnCoinsChanged.Raise();
  GoogleAchievementsCoinsSpent(previousSum, Data().Coins);
}

void UserDataHolder::BuyMoves(int price) {
  int& coins = Data().Coins;
  const int previous = coins;
  Increase(coins, -price);
  // Has to follow the payment, because it looks at the coins that are left.
  UpdatePlayerAnalyticsBoughtMoves();
  WriteUserData();
  FireOnCoinsChangedEvent(previous);
}

// On success the coins are taken in memory only: there is no save and no coins event here, unlike
// in BuyMoves.
bool UserDataHolder::TryToConsumeCoinsForTenMoves(int price) {
  if (!CheckCoins(price)) return false;
  Increase(Data().Coins, -price);
  UpdatePlayerAnalyticsBoughtMoves();
  return true;
}

bool UserDataHolder::TryToConsumeBribeForExplosives() {
  // Noted before the payment, so it holds the price of a refused attempt too.
  Session().priceOfExplosivesAttempt = COINS_BRIBE_BOMB;
  return TryToPay(COINS_BRIBE_BOMB);
}

bool UserDataHolder::TryToConsumeBribeForSnails() {
  Session().priceOfSnailAttempt = COINS_BRIBE_SNAIL;
  return TryToPay(COINS_BRIBE_SNAIL);
}

// Clears the two counters; the prices of the last attempts stay.
void UserDataHolder::ResetPricesOfTroubles() {
  Session().bribeExplosiveTimes = 0;
  Session().bribeSnailsTimes = 0;
}

void UserDataHolder::CoinsCheat() {
  ChangeCoins(CHEAT_COINS);
}

int UserDataHolder::GetBonus(BonusTypes type) {
  const int* stock = IsLoaded() ? FindStock(type) : nullptr;
  return stock ? *stock : 0;
}

bool UserDataHolder::HasBonus(BonusTypes type) {
  return GetBonus(type) > 0;
}

int UserDataHolder::GetBonusPrice(BonusTypes type, int count) {
  const Booster* booster = FindBooster(type);
  return booster ? booster->price * count : 0;
}

int UserDataHolder::GetBonusPackagePrice(BonusTypes type) {
  const Booster* booster = FindBooster(type);
  return booster ? booster->packagePrice : PACKAGE_3;
}

// The coins event goes out before the stock changes, and the save in AddBonus stores both.
void UserDataHolder::BuyBonuses(BonusTypes type, int count) {
  UpdateSalesAnalyticsBoughtBonus();
  ChangeCoins(-GetBonusPrice(type, count));
  AddBonus(type, count);
}

void UserDataHolder::AddBonus(BonusTypes type, int count) {
  ChangeStock(type, count);
  WriteUserData();
}

void UserDataHolder::UseBonus(BonusTypes type) {
  // An empty stock gets 0 instead of -1, so it can't fall below zero; the event and the save
  // happen either way.
  RestockAndReport(type, HasBonus(type) ? -1 : 0);
  WriteUserData();
}

void UserDataHolder::FireOnBonusChangedEvent(BonusTypes type, int count) {
  if (OnBonusChanged.HasHandlers()) OnBonusChanged.Raise(type, count);
}

}  // namespace bw
