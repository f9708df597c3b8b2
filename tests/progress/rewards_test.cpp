/*
 * Checks what purchases, gifts, bags and spending do to the player's goods, and that the result
 * reaches the saved record. Most tests go through SavedGain, which runs an action, loads the
 * record again and answers the difference. Others subscribe to the holder's events to see when and
 * how often they come. State carries over between the steps of a test, so the order of its cases
 * matters.
 */
#include <array>

#include "progress/player_prefs_saver.h"
#include "progress/progress_test.h"

namespace bw {
namespace {

using enum BonusTypes;

class Rewards : public ProgressTest {
 protected:
  // Coins, pitchforks, plows, tornados, and seconds of unlimited lives.
  using Goods = std::array<int, 5>;

  // The order must be that of Goods, as the expected values below are matched by position.
  static Goods Owned() {
    return {Holder::GetCoins(), Holder::GetBonus(SingleTile), Holder::GetBonus(LineVertical),
            Holder::GetBonus(Mixer), Holder::Data().LocalUnlimUnlimTimeLeft};
  }

  // What the action adds to the saved record.
  Goods SavedGain(const Action& action) {
    const Goods before = Owned();
    action();
    // Loading the record again drops whatever the action left in memory alone, so a gain that was
    // not saved counts as none.
    Holder::LoadUserData();
    Goods gain = Owned();
    for (size_t i = 0; i < gain.size(); ++i) gain[i] -= before[i];
    return gain;
  }
};

TEST_F(Rewards, PurchasesCreditTheirGoods) {
  using enum PurchaseType;
  // The last number is in seconds: 7200 is two hours of unlimited lives and 86400 a whole day. The
  // type cast from 80 earns the same 600 coins as Coins1.
  const std::pair<PurchaseType, Goods> cases[] = {{Coins1, {600, 0, 0, 0, 0}},
                                                  {Coins8, {25000, 0, 0, 0, 0}},
                                                  {static_cast<PurchaseType>(80), {600, 0, 0, 0, 0}},
                                                  {GreatBundle, {2500, 3, 3, 3, 0}},
                                                  {SalePack2, {2000, 3, 3, 1, 10800}},
                                                  {CoinsPack1, {7000, 0, 0, 0, 7200}},
                                                  {ChampionsBundle, {31000, 50, 50, 50, 86400}}};
  for (const auto& [type, goods] : cases)
    EXPECT_EQ(SavedGain([&] {
                Holder::AddPurchase(type);
                // Reporting the purchase is part of the measured action, so it must not add goods
                // of its own.
                Holder::ReportPurchaseForAction(0.99f, type);
              }),
              goods)
        << NameOf(type);
  EXPECT_EQ(Holder::GetPathNotesCoins(), 1000) << "a recent payer";
}

TEST_F(Rewards, SpendingIsSavedAndAnnounced) {
  Tracked listener;
  int coinEvents = 0;
  int spentSteps = 0;
  Holder::OnCoinsChanged.Subscribe(&listener, [&] { ++coinEvents; });
  Holder::OnAchievementIncremented.Subscribe(&listener, [&](Achievement achievement, int steps) {
    if (achievement == Achievement::CoinsSpent1) spentSteps += steps;
  });
  // The player starts with 1000 coins, and these steps use them up: 400 for two tornados, 300 for
  // lives and 300 for the bribe leave 0, so the second bribe is refused.
  EXPECT_EQ(SavedGain([] { Holder::BuyBonuses(Mixer, 2); }), (Goods{-400, 0, 0, 2, 0}));
  EXPECT_EQ(SavedGain([] { Holder::UseBonus(LineVertical); }), (Goods{0, 0, -1, 0, 0}));
  // The single plow went with the call before, so this one must change nothing rather than go
  // below 0.
  EXPECT_EQ(SavedGain([] { Holder::UseBonus(LineVertical); }), Goods{});
  EXPECT_EQ(SavedGain(Holder::RestoreLives), (Goods{-300, 0, 0, 0, 0}));
  EXPECT_EQ(SavedGain([] { EXPECT_TRUE(Holder::TryToConsumeBribeForSnails()); }), (Goods{-300, 0, 0, 0, 0}));
  EXPECT_EQ(SavedGain([] { EXPECT_FALSE(Holder::TryToConsumeBribeForExplosives()); }), Goods{});
  // Three payments announce three changes, and the 1000 coins spent make 100 steps, one for every
  // 10.
  EXPECT_EQ(std::pair(coinEvents, spentSteps), std::pair(3, 100));
}

TEST_F(Rewards, EachGiftAnnouncesItsCoinsBeforeOrAfterTheSave) {
  Tracked listener;
  int storedWhenAnnounced = 0;
  // Reads the stored record at the moment of the announcement: it holds the new total if the save
  // came first and the old one if it comes after.
  Holder::OnCoinsChanged.Subscribe(&listener,
                                   [&] { storedWhenAnnounced = PlayerPrefsSaver::ReadUserData().Coins; });
  const struct {
    const char* name;
    Action action;
    bool savedFirst;
  } cases[] = {
      {"coins bought", [] { Holder::AddPurchase(PurchaseType::Coins2); }, true},
      {"everyday gift", [] { Holder::ConsumeEveryDayGift(3); }, true},
      {"first sign-in", Holder::OnSucessLoginedFirstTime, true},
      {"release notes", Holder::AwardPathNotesCoins, true},
      {"video", [] { Holder::GiveAdReward(1, AdRewardResults::Coins); }, true},
      {"moves", [] { Holder::BuyMoves(100); }, true},
      {"quest", Holder::OnQuestRewardCompleted, false},
      {"long return", Holder::ConsumeLongReturnReward, false},
      {"cross promotion", [] { Holder::ConsumeCrossPromoClick(); }, false},
      {"bag", [] { Holder::Award(Holder::GetSmallBagRewards(1)); }, false},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    const int before = Holder::GetCoins();
    test.action();
    // Without a change the old and the new total would be equal, and the check of the order would
    // pass either way.
    ASSERT_NE(Holder::GetCoins(), before);
    EXPECT_EQ(storedWhenAnnounced, test.savedFirst ? Holder::GetCoins() : before);
    // Whichever came first, the coins must be stored by the time the action returns.
    EXPECT_EQ(PlayerPrefsSaver::ReadUserData().Coins, Holder::GetCoins());
  }
}

TEST_F(Rewards, SalesMarkersNoteTheSessionOfEachPurchaseAndUse) {
  // A reference, so each check below sees the session as it is by then.
  const SalesAnalyticsMarkers& markers = Holder::Session().salesAnalytics;
  // Nineteen updates bring the session number to 19, the value that each marker then takes.
  for (int level = 0; level < 19; ++level) Holder::UpdateSalesAnalyticsSession();
  Holder::BuyBonuses(Mixer, 1);
  Holder::BuyMoves(100);
  EXPECT_EQ(markers, (SalesAnalyticsMarkers{19, 19, 0, 0, 0})) << "moves bought with 700 coins left";
  // The tornado and the first moves left 1000 - 200 - 100 = 700 coins, which set no mark for
  // moves. This purchase leaves 200, and does.
  Holder::BuyMoves(500);
  Holder::UseBonus(LineVertical);
  // Called after the plow is used up, so the marker for a bonus run down to zero is set as well.
  Holder::UpdateSalesAnalyticsUseBonus(LineVertical);
  EXPECT_EQ(markers, (SalesAnalyticsMarkers{19, 19, 19, 19, 19}));
  Holder::UseBonus(Mixer);
  Holder::UpdateSalesAnalyticsUseBonus(Mixer);
  EXPECT_EQ(markers._playerUseBonusToZero, 19) << "a tornado is left";
  Holder::UpdateSalesAnalyticsUseBonus(static_cast<BonusTypes>(7));
  EXPECT_EQ(markers._playerUseBonusToZero, 0);
  Holder::UpdateSalesAnalyticsSession();
  // The twentieth update starts again at 1 and clears the other markers.
  EXPECT_EQ(markers, (SalesAnalyticsMarkers{1, 0, 0, 0, 0}));
}

TEST_F(Rewards, TheFirstFourBagsAreSmall) {
  // Of the first four, the third adds two hours of unlimited lives and the fourth is back at 100
  // coins; bonuses come from the fifth on.
  const Goods bags[] = {{100, 0, 0, 0, 0}, {200, 0, 0, 0, 0},    {300, 0, 0, 0, 7200}, {100, 0, 0, 0, 0},
                        {200, 1, 1, 0, 0}, {300, 0, 0, 0, 7200}, {100, 0, 0, 1, 0}};
  for (const Goods& goods : bags) {
    EXPECT_EQ(SavedGain([] { Holder::Award(Holder::GetCurrentBagRewards()); }), goods);
    const MapBagLocation bag = *Holder::GetLowestUnopenedBag();
    // Awarding does not move on to the next bag; marking this one opened does, so the next pass
    // gets the next reward.
    Holder::SetMapBagOpened(bag.Season, bag.Index);
  }
}

TEST_F(Rewards, AWeekOfGiftsComesRoundAgain) {
  // The third day is empty here because its gift is five moves, which are not among the goods and
  // are checked apart.
  const Goods week[] = {{10, 0, 0, 0, 0},  {20, 0, 0, 0, 0}, {}, {80, 0, 0, 0, 0}, {0, 1, 0, 0, 0},
                        {150, 0, 0, 0, 0}, {0, 0, 1, 0, 0}};
  for (int day = 0; day < 8; ++day) {
    ASSERT_EQ(Holder::GetEverdayGiftData(), day % 7);
    EXPECT_EQ(SavedGain([&] { Holder::ConsumeEveryDayGift(day % 7); }), week[day % 7]);
    // Once today's gift is taken, -1 stands for none until the next day.
    EXPECT_EQ(Holder::GetEverdayGiftData(), -1);
    EXPECT_EQ(Holder::ConsumeEverydayGiftMoves(), day == 2 ? 5 : 0);
    Pass(86400);
    // Moving the clock changes nothing by itself; this call, as on a resume, makes the holder look
    // at the new day.
    Holder::RefreshDataAfterUnpause();
  }
  // The streak goes on counting past the week, although the gifts have started over.
  EXPECT_EQ(Holder::Data().GameDaysStreak, 8);
}

TEST_F(Rewards, AGiftDayEndsAtLocalMidnightAndAMissedOneRestartsTheWeek) {
  options.zoneOffset = TimeSpan::FromHours(3);
  // Midnight in this zone falls between this restart and the one 20 minutes later, while in UTC it
  // is still three hours off.
  RestartAfter(TimeSpan::FromMinutes(8 * 60 + 50));
  EXPECT_EQ(Holder::GetEverdayGiftData(), 0);
  RestartAfter(TimeSpan::FromMinutes(20));
  // The first gift was not taken, yet the second is due: coming back on the next day is enough to
  // move on.
  EXPECT_EQ(Holder::GetEverdayGiftData(), 1);
  // Two days on, one day was missed in between, which sets both the gift and the streak back to 0.
  RestartAfter(TimeSpan::FromDays(2));
  EXPECT_EQ(std::pair(Holder::GetEverdayGiftData(), Holder::Data().GameDaysStreak), std::pair(0, 0));
}

TEST_F(Rewards, OneTimeRewardsAreGivenOnce) {
  RestartAfter(TimeSpan::FromDays(29));
  EXPECT_FALSE(Holder::GetIsLongReturnRewardAvailable());
  // Thirty days away are enough, where 29 were not.
  RestartAfter(TimeSpan::FromDays(30));
  ASSERT_TRUE(Holder::GetIsLongReturnRewardAvailable());
  // Index 0 picks the coins out of the goods.
  EXPECT_EQ(SavedGain(Holder::ConsumeLongReturnReward)[0], 1200);
  EXPECT_FALSE(Holder::GetIsLongReturnRewardAvailable());
  EXPECT_EQ(SavedGain(Holder::ConsumeCrossPromoClick)[0], 500);
  EXPECT_EQ(SavedGain(Holder::ConsumeCrossPromoClick)[0], 0);
}

TEST_F(Rewards, TheRatingPromptComesEveryTenthTimeUntilPutOffThrice) {
  std::vector<int> shownAt;
  for (int call = 1; call <= 50; ++call) {
    if (!Holder::IsCanShowRateWindow()) continue;
    shownAt.push_back(call);
    // Puts the prompt off. After three of these it stays away, so calls 40 and 50 show nothing.
    Holder::RequestBlockRateWindow();
  }
  EXPECT_THAT(shownAt, testing::ElementsAre(10, 20, 30));
}

}  // namespace
}  // namespace bw
