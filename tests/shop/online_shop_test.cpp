/*
 * Plays the shop, video ads and sales from the player's side, against sandbox services that the
 * tests steer. Control sets what a service holds or does next, Fault spoils its answers, and
 * Records and the pending list show what reached it. Settings go into options before the game
 * starts. The checks then compare coins and windows with the store's own list, often after
 * KillAndRestart, so that a result held just in memory fails.
 */
#include <filesystem>

#include "app/app_controller.h"
#include "base/log.h"
#include "base/text.h"
#include "shop/ads/ad_helper.h"
#include "shop/payment/payment_controller.h"
#include "shop/sales/sale_data_holder.h"
#include "shop/shop_test.h"
#include "support/sandbox_process.h"
#include "ui/windows/info_window.h"

namespace bw {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using enum WindowType;

class OnlineShopTest : public ShopTest {
 protected:
  OnlineShopTest() {
    options.configFile = sandbox.ConfigFile();
    options.fps = 20;
  }
  // The game has to quit in this body: sandbox and _afterKill are still alive here and are
  // destroyed before the base class destructor runs.
  ~OnlineShopTest() override { QuitGame(); }

  std::vector<Json> Pending() const { return sandbox.Control("store", "pending").GetArray("purchases"); }
  static AdHelper& Ads() { return *AppController::GetInstance().AdHelper; }

  void BuyTinyPack() {
    Press("Coins");
    Press("TinyCoinPack/Buy");
  }

  // Starts again from what is on the disk now, without the saves of a proper quit.
  void KillAndRestart() {
    // The counter gives each kill a folder of its own. A second kill copies data1 to data2,
    // because options.dataFolder already points at the first copy. The copy is made before
    // StartGame, so whatever the old game saves on being replaced stays out of the new run.
    const std::string copy = _afterKill.Path(Format("data{0}", ++_kills));
    std::filesystem::copy(options.dataFolder, copy, std::filesystem::copy_options::recursive);
    options.dataFolder = copy;
    StartGame();
  }

  SandboxProcess sandbox;

 private:
  TempFolder _afterKill;
  int _kills = 0;
};

TEST_F(OnlineShopTest, PricesComeFromTheStoreAndOnlyAPaidPurchaseIsCredited) {
  options.settings.Set("store", Json::Object({{"debug", true}}));
  std::string log;
  const LogListener listener([&](LogType, std::string_view line) { log += line; });
  sandbox.Control("store", "price",
                  Json::Parse(R"({"id": "bramblewick.big_bundle", "price": 74.01, "currency": "rub"})"));
  StartOnMap(3);
  const int before = Coins();
  Press("Coins");
  EXPECT_EQ(TextOf("TinyCoinPack/Buy/Label"), "2,49 €");
  // 74.01 is rounded up to whole roubles; rounding to the nearest would give 74.
  EXPECT_EQ(TextOf("BigBundle/Buy/Label"), "75 р.");
  Press("Close");

  // The refusal holds for one purchase: the same button pressed again below goes through without a
  // reset.
  sandbox.Control("store", "refuse");
  BuyTinyPack();
  EXPECT_THAT(Windows(), ElementsAre(Info));
  EXPECT_EQ(Coins(), before);
  Press("Close");

  BuyTinyPack();
  EXPECT_THAT(Windows(), ElementsAre(Reward));
  EXPECT_EQ(Coins(), before + 300);
  EXPECT_THAT(Pending(), IsEmpty());
  // With debug on, the log has to mention the purchase and still hold nothing that contains
  // "token-".
  EXPECT_THAT(log, testing::AllOf(testing::HasSubstr("Process Purchase"),
                                  testing::Not(testing::HasSubstr("token-"))));
}

TEST_F(OnlineShopTest, APurchaseIsOnDiskBeforeItIsConfirmedAndNeverPaidTwice) {
  StartOnMap(3);
  const int before = Coins();
  // The goods are credited but the confirmation is lost, so the store must still list the purchase
  // as pending.
  sandbox.Fault("store", "drop", Json::Object({{"match", "confirm"}, {"count", -1}}));
  BuyTinyPack();
  ASSERT_THAT(Pending(), SizeIs(1));

  // With the store out of reach the goods can only have come from the disk.
  sandbox.Fault("store", "drop", Json::Object({{"match", "connect"}, {"count", -1}}));
  KillAndRestart();
  EXPECT_EQ(Coins(), before + 300);
  sandbox.Control("store", "heal");

  // The store can be reached again and the purchase was still unconfirmed, so this start may be
  // offered it a second time. It has to end up confirmed with the coins unchanged and no reward
  // window.
  KillAndRestart();
  EXPECT_THAT(Windows(), IsEmpty());
  EXPECT_EQ(Coins(), before + 300);
  EXPECT_THAT(Pending(), IsEmpty());
}

TEST_F(OnlineShopTest, APaymentThatTheGameNeverHeardOfIsCreditedAtTheNextStart) {
  StartOnMap(3);
  const int before = Coins();
  // The store takes the payment but its answer arrives cut short, so no coins are credited yet.
  sandbox.Fault("store", "truncate", Json::Object({{"match", "purchase"}}));
  BuyTinyPack();
  EXPECT_EQ(Coins(), before);
  // A receipt that is not valid JSON must not cost the player the goods: the 1100 coins of this
  // bundle are expected below.
  sandbox.Control("store", "pay",
                  Json::Object({{"product", "bramblewick.big_bundle"}, {"receipt", "{torn"}}));
  sandbox.Control("store", "pay", Json::Object({{"product", "from.a.later.version"}}));

  KillAndRestart();
  EXPECT_EQ(Coins(), before + 300 + 1100);
  // The product this game does not know stays pending instead of being confirmed, so a game that
  // knows it can still credit it.
  ASSERT_THAT(Pending(), SizeIs(1));
  EXPECT_EQ(Pending()[0].GetString("product"), "from.a.later.version");
}

TEST_F(OnlineShopTest, ARestoreBringsWhatIsOwedOnceHoweverOftenItIsListed) {
  options.settings.Set("application", Json::Object({{"platform", "Android"}}));
  StartOnMap(3);
  const int before = Coins();
  sandbox.Control("store", "pay", Json::Object({{"product", "bramblewick.big_bundle"}}));
  // Taken while the purchase is still unconfirmed. The fault at the end of the first pass feeds
  // this list to the second restore, which must add nothing to the 1100 coins already credited.
  const Json staleList = sandbox.Control("store", "pending");
  for (int restore = 0; restore < 2; ++restore) {
    EXPECT_TRUE(AppController::GetInstance().PaymentController->RestorePurchases());
    CloseAll();
    EXPECT_EQ(Coins(), before + 1100);
    EXPECT_THAT(Pending(), IsEmpty());
    sandbox.Fault("store", "replace", Json::Object({{"match", "restore"}, {"body", staleList.Dump()}}));
  }
}

TEST_F(OnlineShopTest, WithoutAStoreThePricesAreTheTablesAndNothingIsSold) {
  options.settings.Set("store", Json::Object({{"url", ""}}));
  StartOnMap(3);
  const int before = Coins();
  Press("Coins");
  // This is the built-in text; with the store answering, the same button reads "2,49 €".
  EXPECT_EQ(TextOf("TinyCoinPack/Buy/Label"), "$1.99");
  Press("TinyCoinPack/Buy");
  EXPECT_EQ(Coins(), before);
}

TEST_F(OnlineShopTest, TwoLevelStartsEarnAVideoThatPaysOnlyWhenWatched) {
  StartOnMap(19);
  // Both passes check before starting the level, so no offer may appear after zero starts or after
  // one. The press that follows the loop needs the second start to have brought it.
  for (int start = 0; start < 2; ++start) {
    EXPECT_FALSE(Offers("FreeCoins"));
    Press("Level20");
    Press("Play");
    OpenScreen(*game, "map");
  }
  const int before = Coins();
  sandbox.Control("ads", "abort");
  Press("FreeCoins");
  Press("Watch");
  EXPECT_THAT(Windows(), IsEmpty());
  EXPECT_EQ(Coins(), before);

  // An aborted video does not use up the offer: it returns without another level start, once a
  // video is ready again.
  ASSERT_TRUE(game->WaitUntil([&] { return Offers("FreeCoins"); }, 25));
  Press("FreeCoins");
  Press("Watch");
  EXPECT_THAT(Windows(), ElementsAre(Reward));
  // The kill comes while the reward window is still open, so the 50 coins must be on disk before
  // the player closes it.
  KillAndRestart();
  EXPECT_EQ(Coins(), before + 50);
  EXPECT_EQ(Ads().AdSessions(), 0);
}

TEST_F(OnlineShopTest, OtherVideoPrizesAreAwardedWhenTheirWindowCloses) {
  using enum AdRewardResults;
  StartGame();
  for (const auto& [prize, window] : {std::pair{Moves, Reward}, {Lives, Reward}, {Supertile, VideoReward}}) {
    ASSERT_TRUE(game->WaitUntil([] { return Ads().IsAdReady(); }, 25));
    std::vector<std::pair<AdRewardResults, bool>> awards;
    Ads().ShowVideoAd(prize, [&](AdRewardResults kind, bool success) { awards.emplace_back(kind, success); });
    game->Settle();
    ASSERT_THAT(Windows(), ElementsAre(window));
    // The callback has to wait for the window to close. It also writes to a vector local to this
    // pass, so it must have run before the pass ends.
    EXPECT_THAT(awards, IsEmpty());
    Press("Close");
    EXPECT_THAT(awards, ElementsAre(std::pair(prize, true)));
  }
}

TEST_F(OnlineShopTest, WithNoVideoLoadsGiveUpAndAShowingEndsWithoutReward) {
  sandbox.Control("ads", "fill", Json::Object({{"available", false}}));
  StartGame();
  game->Wait(90);
  // Loading is tried six times and then given up, as the 90 seconds show no further request.
  EXPECT_THAT(sandbox.Records("ads", "load"), SizeIs(6));

  std::vector<bool> awards;
  Ads().ShowVideoAd(AdRewardResults::Lives,
                    [&](AdRewardResults, bool success) { awards.push_back(success); });
  // Opened before the failed showing has settled. The end of the showing must leave this window's
  // shadow in place, and closing the window must leave the screen below usable.
  InfoWindow::ShowNoInternet();
  game->Settle();
  EXPECT_THAT(awards, ElementsAre(false));
  EXPECT_TRUE(NodeAt("Windows/Shadow").IsActive());
  Press("Close");
  EXPECT_TRUE(Offers("Play"));
}

TEST_F(OnlineShopTest, TheServersTimeAndScheduleAreKept) {
  options.zoneOffset = TimeSpan::FromHours(3);
  sandbox.Control("sales", "time", Json::Object({{"unix_time", DateTime(2027, 2, 1, 10).ToUnixSeconds()}}));
  StartGame();
  Tick();
  RestartAfter({});
  Tick();
  EXPECT_EQ(sandbox.Records("sales", "getMobileActions").back()["params"].GetString("doc_version"), "1.0.0");
  // The server said 10:00 UTC and the zone is three hours ahead, so the stored local time is
  // 13:00.
  EXPECT_EQ(SaleDataHolder::LastKnownRealTime(), DateTime(2027, 2, 1, 13));
  EXPECT_THAT(SaleDataHolder::Data().schedule.data.sales, SizeIs(1));
}

}  // namespace

}  // namespace bw
