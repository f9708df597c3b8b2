/*
 * Turns a bought product into coins, boosters and unlimited lives, and keeps purchase times and
 * the state of the season offer in the player's record. COINS holds the amounts and EXTRAS what
 * the packs add; GetPurchaseGoods joins the two. AddPurchase credits the result by one route for a
 * plain coin product and by another for a pack. ReportPurchaseForAction comes after it, adds up
 * the money spent and saves. The season offer methods work on the record in memory and don't save.
 */
#include "base/log.h"
#include "base/text.h"
#include "progress/rules/progress_state.h"
#include "shop/sales/sale_data_holder.h"

namespace bw {

using namespace GameConstants;
using namespace ProgressRules;

namespace {

using enum PurchaseType;

// What GetCoinsFromPurchaseType answers for a product without a row in COINS, so a new product
// left out of the table still sells, for 600 coins.
constexpr int DEFAULT_COINS = 600;
// In seconds, the unit of unlimited lives: 3 * HOUR is 10800.
constexpr int HOUR = 3600;
constexpr int OFFER_PAUSE_HOURS = 24;

// Every product that gives other than the default.
constexpr std::pair<PurchaseType, int> COINS[] = {{Coins2, 1200},
                                                  {Coins3, 7800},
                                                  {Coins4, 26000},
                                                  {ActionFirst, 2600},
                                                  {ActionSecond, 4200},
                                                  {ActionVip, 60000},
                                                  {Action39, 8000},
                                                  {Coins5, 700},
                                                  {Coins6, 3500},
                                                  {Coins7, 10500},
                                                  {Coins8, 25000},
                                                  {Coins9, 7500},
                                                  {Action3, 700},
                                                  {Action4, 3500},
                                                  {ActionVip2, 25000},
                                                  {ChristmasSale, 7000},
                                                  {ChristmasSaleBonus, 8500},
                                                  {PlantTreeSale, 6000},
                                                  {PlantTreeSaleBonus, 7000},
                                                  {ParentsDaySale3k, 3500},
                                                  {ParentsDaySale12k, 12000},
                                                  {CakeSale35, 3500},
                                                  {CakeSale1050, 10500},
                                                  {SaleHarvest35, 3500},
                                                  {SaleHarvest105, 10500},
                                                  {SaleElection35, 3500},
                                                  {SaleEndlessSummer1, 3500},
                                                  {SaleEndlessSummer2, 12000},
                                                  {SaleYourCoinShop1, 3500},
                                                  {SaleYourCoinShop2, 25000},
                                                  {SaleAnimalWelfare1, 3500},
                                                  {SaleAnimalWelfare2, 10000},
                                                  {SaleHalloween1, 3500},
                                                  {SaleHalloween2, 10000},
                                                  {HarvestSharing1, 3800},
                                                  {HarvestSharing2, 9000},
                                                  {NewYearRush1, 3500},
                                                  {NewYearRush2, 10000},
                                                  {GameStarterPack, 2000},
                                                  {SalePack1, 1000},
                                                  {SalePack2, 2000},
                                                  {SalePack3, 3000},
                                                  {SalePack4, 7000},
                                                  {Coins10, 300},
                                                  {Coins11, 1600},
                                                  {Coins12, 3300},
                                                  {CoinsPack1, PACK_1_COINS},
                                                  {CoinsPack2, PACK_2_COINS},
                                                  {Easter2019SmallPack, 5000},
                                                  {Easter2019BigPack, 19000},
                                                  {TinyCoinPack, 300},
                                                  {BigBundle, 1100},
                                                  {GreatBundle, 2500},
                                                  {MegaBundle, 5500},
                                                  {GiantBundle, 11000},
                                                  {ChampionsBundle, 31000},
                                                  {StarterPack, 1000},
                                                  {Everyday50, 50},
                                                  {Singletime300, 300},
                                                  {Free500ForPurchase, 500}};

// What comes on top of the coins.
struct Extras {
  // The key that FindExtras searches by. In the zeroed Extras that ExtrasOf makes for a plain
  // product it doesn't name that product.
  PurchaseType type;
  // Credited as SingleTile; tornados go to Mixer and plows to LineVertical, as GetPurchaseGoods
  // pairs them.
  int pitchforks;
  int tornados;
  int plows;
  // With 0, AddPurchase doesn't call GrantUnlimitedLives, and so loses the save which that call
  // makes.
  int unlimitedSeconds;
};

// A row here does more than add goods: it sends the product down the pack route of AddPurchase,
// which differs in its saves and in the order of its events. Coin amounts stay in COINS, so a new
// pack needs a row in both tables unless it gives the default 600.
constexpr Extras EXTRAS[] = {
    {GameStarterPack, 3, 3, 3, 3 * HOUR},
    {SalePack1, 2, 0, 2, 2 * HOUR},
    {SalePack2, 3, 1, 3, 3 * HOUR},
    {SalePack3, 5, 0, 5, 5 * HOUR},
    {SalePack4, 10, 5, 10, 2 * HOUR},
    {CoinsPack1, 0, 0, 0, PACK_1_UNLIM_COUNT},
    {CoinsPack2, 0, 0, 0, PACK_2_UNLIM_COUNT},
    {TinyCoinPack, 1, 1, 1, 0},
    {BigBundle, 2, 2, 2, 0},
    {GreatBundle, 3, 3, 3, 0},
    {MegaBundle, 6, 6, 6, 0},
    {GiantBundle, 7, 7, 7, 24 * HOUR},
    {ChampionsBundle, 50, 50, 50, 24 * HOUR},
};

// Null means a plain coin product. Otherwise the pointer is into the constant table, so it stays
// valid and nobody has to free it.
const Extras* FindExtras(PurchaseType type) {
  const auto* extras = std::ranges::find(EXTRAS, type, &Extras::type);
  return extras == std::end(EXTRAS) ? nullptr : extras;
}

// For callers that only want the numbers: a product without a row gives zeros rather than null.
Extras ExtrasOf(PurchaseType type) {
  const Extras* extras = FindExtras(type);
  return extras ? *extras : Extras{};
}

}  // namespace

// Works out the goods without crediting anything. SalePack1, for example, gives 1000 coins, 2
// SingleTile, 2 LineVertical and 7200 seconds; a product in neither table gives 600 coins, no
// boosters and 0 seconds.
PurchaseGoods UserDataHolder::GetPurchaseGoods(PurchaseType type) {
  const Extras extras = ExtrasOf(type);
  PurchaseGoods goods{GetCoinsFromPurchaseType(type),
                      {{BonusTypes::SingleTile, extras.pitchforks},
                       {BonusTypes::Mixer, extras.tornados},
                       {BonusTypes::LineVertical, extras.plows}},
                      extras.unlimitedSeconds};
  // Boosters that the product lacks are dropped, so AddPurchase raises no booster event for them.
  // SalePack1 has 0 tornados, and its list shrinks from three entries to two.
  std::erase_if(goods.Bonuses, [](const BonusRewardData& bonus) { return bonus.Count == 0; });
  return goods;
}

// A pack is saved by its grant of unlimited lives, if it has one, and like every purchase by the
// ReportPurchaseForAction that follows.
void UserDataHolder::AddPurchase(PurchaseType type) {
  Log::Info(Format("{0} purchased", NameOf(type)));
  const PurchaseGoods goods = GetPurchaseGoods(type);
  // The row in EXTRAS decides the route, not the goods themselves.
  if (!FindExtras(type)) {
    // Set ahead of GiveCoins, whose save then stores the time together with the coins.
    Data().LastPurchaseTime = GetClock().Now();
    GiveCoins(goods.Coins, CoinsEvent::AfterSave);
    return;
  }
  // Kept for the coins event further down, which needs the balance from before the purchase.
  const int previous = Data().Coins;
  // The coins are in the record before any event goes out, so a listener to the booster events
  // already reads the new balance. The coins event itself follows the booster events.
  Increase(Data().Coins, goods.Coins);
  for (const auto [booster, count] : goods.Bonuses) RestockAndReport(booster, count);
  FireOnCoinsChangedEvent(previous);
  // This call saves, so the coins and boosters have to be in the record by now to be stored with
  // it.
  if (goods.UnlimitedSeconds > 0) GrantUnlimitedLives(goods.UnlimitedSeconds);
  // Compares by position in the enum: SalePack1 to SalePack4 must stay in order with no other
  // product between them, or that product would use up a sale pack too.
  if (type >= SalePack1 && type <= SalePack4) SaleDataHolder::ConsumeSalePack(0);
  if (type == GameStarterPack || type == ChampionsBundle) SaleDataHolder::ConsumeNewbiePack(0);
  // Comes after the save made by GrantUnlimitedLives, so for a pack the time is stored by the save
  // in ReportPurchaseForAction.
  Data().LastPurchaseTime = GetClock().Now();
}

// Runs for every purchase. FistActionPurchased turns true when ActionFirst is bought and then
// stays true; from the next purchase on, whatever the product, SpecialActionTime takes the current
// time. Buying Coins2, ActionFirst and Coins3 in that order sets the time only at Coins3.
void UserDataHolder::ReportPurchaseForAction(float price, PurchaseType type) {
  UserData& data = Data();
  if (data.FistActionPurchased) {
    // Stored as text, so whoever reads it back has to parse it with the same TIME_PATTERN.
    data.SpecialActionTime = GetClock().Now().ToString(UserData::TIME_PATTERN);
  } else {
    data.FistActionPurchased = type == ActionFirst;
  }
  data.TotalPurchased += price;
  WriteUserData();
}

// Empty: nothing was credited, so there is nothing to take back.
void UserDataHolder::PurchaseFail(PurchaseType /*type*/) {}

// Searches from the top and takes the first match, so a second row for the same product would have
// no effect.
int UserDataHolder::GetCoinsFromPurchaseType(PurchaseType type) {
  for (const auto& [product, coins] : COINS) {
    if (product == type) return coins;
  }
  return DEFAULT_COINS;
}

// Answers for the two coin packs only. The other packs give 0 here, and their time comes from
// GetPurchaseGoods.
int UserDataHolder::GetUnlimFromPurchaseType(PurchaseType type) {
  return type == CoinsPack1 || type == CoinsPack2 ? ExtrasOf(type).unlimitedSeconds : 0;
}

// The pause has to be exceeded, not just reached: 24.0 hours answers false and writes the log
// line, 24.5 hours answers true.
bool UserDataHolder::IsLastOfferReady() {
  const double hours = (GetClock().Now() - Data().LastOfferPurchaseDateTime).TotalHours();
  if (hours > OFFER_PAUSE_HOURS) return true;
  Log::Info(Format("Last offer purchased {0} h later", hours));
  return false;
}

std::string UserDataHolder::GetSeasonOfferId() {
  return Data().SeasonOfferId.value_or("");
}

// Changes the record in memory only, as the other season offer setters do; the value is stored by
// the next save from elsewhere.
void UserDataHolder::SetSeasonOfferId(std::string id) {
  Data().SeasonOfferId = std::move(id);
}

DateTime UserDataHolder::GetSeasonOfferFirstShow() {
  return Data().SeasonOfferFirstShow;
}

void UserDataHolder::SetSeasonOfferFirstShow(DateTime date) {
  Data().SeasonOfferFirstShow = date;
}

DateTime UserDataHolder::GetSeasonOfferPaymentDate() {
  return Data().SeasonOfferPaymentDate;
}

// Sets the payment date and the timeout flag together. SetSeasonOfferPaymentTimeout can later
// change the flag alone and leaves the date as it is.
void UserDataHolder::ConsumeSeasonOfferPayment() {
  Data().SeasonOfferPaymentDate = GetClock().Now();
  Data().IsSeasonOfferPaymentTimeout = true;
}

bool UserDataHolder::IsSeasonOfferPaymentTimeout() {
  return Data().IsSeasonOfferPaymentTimeout;
}

void UserDataHolder::SetSeasonOfferPaymentTimeout(bool isTimeout) {
  Data().IsSeasonOfferPaymentTimeout = isTimeout;
}

}  // namespace bw
