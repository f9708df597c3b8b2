/*
 * Checks purchases with coins and for coins: refilling lives, buying boosters and offers inside a
 * level, and the bank that opens when coins are short. Purchases are played by pressing controls,
 * and the open windows are compared from bottom to top, so a window that should wait must still be
 * under the bank. Prices follow from balances set just before a press. The last fixture moves the
 * clock to check how often another game is advertised and that its reward is paid once.
 */
#include "harness/level_control.h"
#include "level/task_controller.h"
#include "platform/network.h"
#include "platform/temp_folder.h"
#include "shop/bank/bank_window.h"
#include "shop/shop_test.h"

namespace bw {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum WindowType;

using BankTest = ShopTest;

TEST_F(BankTest, ARefillTakesThreeHundredCoinsAndOnlyTheLastLifeAllowsIt) {
  StartOnMap(3);
  // Starting a battle takes one life of five, and with lives left the refill is not offered.
  UserDataHolder::StartBattle();
  Press("Lives");
  EXPECT_FALSE(Offers("Restore"));
  Press("Close");

  LoseAllLives();
  // One coin short of 300, so Restore opens the bank instead. The small pack brings the balance to
  // 599, and the refill then leaves 299.
  UserDataHolder::Data().Coins = 299;
  Press("Level4");
  Press("Restore");
  EXPECT_THAT(Windows(), ElementsAre(BuyLives, Bank));
  Press("TinyCoinPack/Buy");
  EXPECT_THAT(Windows(), ElementsAre(BuyLives, Reward));
  Press("Close");
  Tick();
  EXPECT_EQ(TextOf("BuyLivesWindow/Coins/Label"), "599");
  Press("Restore");
  EXPECT_THAT(Windows(), IsEmpty());
  EXPECT_EQ(Coins(), 299);
  EXPECT_EQ(UserDataHolder::GetLives(), 5);
}

TEST_F(BankTest, TheOpenerHearsOfItsOwnPurchaseOnceAndOfNoneOffline) {
  StartOnMap(3);
  std::vector<bool> heard;
  const auto buy = [&] {
    BankWindow::Show(BankWindowReason::Items, [&](bool success) { heard.push_back(success); });
    game->Settle();
    Press("BigBundle/Buy");
  };
  const int before = Coins();
  GetNetwork().OverrideReachable(false);
  buy();
  EXPECT_THAT(Windows(), ElementsAre(Info));
  GetNetwork().OverrideReachable(true);
  buy();
  // Each opener has its own callback. If the first one were still kept, this purchase would add a
  // third entry to heard; the offline try adds none.
  buy();
  EXPECT_THAT(heard, ElementsAre(true, true));
  EXPECT_EQ(Coins(), before + 2 * 1100);
}

TEST_F(BankTest, TheLevelSellsAMissingBoosterAndALifeToReplay) {
  StartOnMap(30);
  StartLevel(*game, 19);
  CloseAll();
  while (UserDataHolder::HasBonus(BonusTypes::SingleTile)) UserDataHolder::UseBonus(BonusTypes::SingleTile);
  // One short of the price of 900. With 1200 the purchase leaves 300, exactly what the refill
  // below costs, hence the final zero.
  UserDataHolder::Data().Coins = 899;
  Press("Pitchfork");
  Press("Buy");
  EXPECT_THAT(Windows(), ElementsAre(BuyBonus, Bank));
  Press("Close");
  UserDataHolder::Data().Coins = 1200;
  Press("Buy");
  EXPECT_EQ(UserDataHolder::GetBonus(BonusTypes::SingleTile), 3);
  Press("Cancel");

  LoseAllLives();
  for (const char* control : {"Settings", "Exit", "Quit", "Replay"}) Press(control);
  EXPECT_THAT(Windows(), ElementsAre(LooseLevel, BuyLives));
  Press("Restore");
  EXPECT_THAT(Windows(), IsEmpty());
  EXPECT_EQ(GetScene().ScreenName(), "game");
  EXPECT_EQ(UserDataHolder::GetLives(), 4);
  EXPECT_EQ(Coins(), 0);
}

TEST_F(BankTest, AnOfferInALevelWaitsWhileItsCoinsAreBought) {
  StartOnMap(30);
  StartLevel(*game, 19);
  CloseAll();
  TaskController& tasks = *TaskController::Instance();
  const auto payThroughBank = [&](WindowType offer) {
    UserDataHolder::Data().Coins = 0;
    game->Wait(1);
    Press("Buy");
    ASSERT_THAT(Windows(), ElementsAre(offer, Bank));
    // The pack's coins must pay for the offer that was left waiting under the bank; closing the
    // reward window uncovers it.
    for (const char* control : {"TinyCoinPack/Buy", "Close", "Buy"}) Press(control);
    EXPECT_THAT(Windows(), IsEmpty());
  };
  tasks.ShowBribeExplosionWindow();
  payThroughBank(BribeExplosives);
  EXPECT_TRUE(tasks.bribeResult);

  // Brings the moves to zero; the finished step then makes the controller offer more, and the five
  // bought are all there are.
  tasks.ChangeMoves(-tasks.GetCurrentMoves());
  tasks.ReportStepFinished();
  payThroughBank(EndMoves);
  EXPECT_EQ(tasks.GetCurrentMoves(), 5);
}

class CrossPromoTest : public BankTest {
 protected:
  void StartOn(std::string_view platform) {
    options.settings =
        Json::Parse(R"({"crossPromo": {"packageId": "org.example.k", "storeUrl": "https://example.org"}})");
    options.settings.Set("application", Json::Object({{"platform", platform}}));
    StartOnMap(3);
  }

  bool ArriveAfter(double hours) {
    game->WallClock().Advance(TimeSpan::FromHours(hours));
    // Lives due for the hours passed are counted before all are lost, so the map opens with none.
    UserDataHolder::CalcualteLives();
    LoseAllLives();
    OpenScreen(*game, "map");
    return WindowsController::GetInstance().IsWindowTypeActive(CrossPromo);
  }
};

TEST_F(CrossPromoTest, KelpfordIsAdvertisedOnceADayAndPaysOnce) {
  StartOn("Android");
  const auto arriveAfter = [&](double hours) { return ArriveAfter(hours); };
  const int before = Coins();
  ASSERT_TRUE(arriveAfter(0));
  Press("Download");
  EXPECT_THAT(Windows(), ElementsAre(Reward));
  EXPECT_FALSE(arriveAfter(23.9));
  // 23.9 + 0.2 = 24.1 hours since the offer was last shown, so a day is over.
  ASSERT_TRUE(arriveAfter(0.2));
  Press("Download");
  EXPECT_EQ(Coins(), before + 500);
  const std::string page = "https://example.org/store/apps/details?id=org.example.k";
  EXPECT_THAT(game->GetVirtualDevice().openedLinks, ElementsAre(page, page));
  game->GetVirtualDevice().installedApps.insert("org.example.k");
  EXPECT_FALSE(arriveAfter(48));
}

// Only Android can be asked. On Apple phones a player who has gone to the store is taken at their word.
TEST_F(CrossPromoTest, OnlyAndroidIsAskedWhetherKelpfordIsInstalled) {
  // One data folder for each platform, picked by the flag as index 0 or 1, so the first run's
  // history does not reach the second.
  const TempFolder folders[2];
  for (const auto& [platform, offeredAgain] : {std::pair("Apple", false), std::pair("Desktop", true)}) {
    SCOPED_TRACE(platform);
    options.dataFolder = folders[offeredAgain].Path();
    StartOn(platform);
    game->GetVirtualDevice().installedApps.insert("org.example.k");
    ASSERT_TRUE(ArriveAfter(0));
    Press("Download");
    CloseAll();
    EXPECT_EQ(ArriveAfter(25), offeredAgain);
  }
  QuitGame();
}

}  // namespace

}  // namespace bw
