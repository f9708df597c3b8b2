/*
 * Follows the timed offers over days of play: the newbie pack, the packs that come and go after
 * it, the scheduled sales and the seasonal offer. Time is moved either by restarting later or by
 * advancing the wall clock, and a Tick afterwards lets the timers notice. Tests that need a
 * certain past write a SaleData record and load it instead of playing up to it. SaleDataHolder is
 * shared by the whole process, so what it holds lasts until the next load.
 */
#include "base/text.h"
#include "platform/network.h"
#include "progress/player_prefs_saver.h"
#include "shop/sales/sale_button_logic.h"
#include "shop/sales/sale_data_holder.h"
#include "shop/sales/sale_schedule.h"
#include "shop/sales/sale_window.h"
#include "shop/shop_test.h"

namespace bw {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class SalesTest : public ShopTest {
 protected:
  // Local time differs from UTC here, so mixing up the two shows as an error of five hours.
  SalesTest() { options.zoneOffset = TimeSpan::FromHours(5); }

  // Tick comes before CloseAll because the timers may open a sale window, and callers expect to
  // begin on a bare map.
  void ComeBackAfter(double hours) {
    RestartAfter(TimeSpan::FromHours(hours));
    OpenScreen(*game, "map");
    Tick();
    CloseAll();
  }

  static void Load(const SaleData& data) {
    // The holder keeps its data in memory, so the record has to be written first and then read
    // back for it to take effect.
    PlayerPrefsSaver::WriteRecord(PlayerPrefsSaver::SALE_DATA_KEY, data);
    SaleDataHolder::LoadUserData();
  }

  static std::string Countdown() { return TextOf("RightColumn/Sale/Plate/Label"); }
};

TEST_F(SalesTest, TheNewbiePackRunsOutAcrossRestartsAndThePacksFollow) {
  StartGame();
  UserDataHolder::Cheat(15);
  ComeBackAfter(0);
  EXPECT_FALSE(Offers("Sale"));
  UserDataHolder::Cheat(16);
  Tick();
  EXPECT_THAT(Windows(), ElementsAre(WindowType::Sale));
  EXPECT_TRUE(Shows("90% off"));
  UserDataHolder::Cheat(21);

  ComeBackAfter(5);
  // The newbie pack lasts 12 hours. Five have passed, and the few seconds of play take the
  // remaining seven just below 07:00.
  EXPECT_EQ(Countdown(), "06:59");
  Press("Sale");
  EXPECT_THAT(Windows(), ElementsAre(WindowType::Sale));
  Press("Close");
  game->WallClock().Advance(TimeSpan::FromHours(7));
  Tick();
  EXPECT_TRUE(SaleDataHolder::NewbiePackExpiration());
  // The next pack comes 72 hours after the newbie pack ends: 71 hours are too few, and the two
  // more below go past it.
  ComeBackAfter(71);
  EXPECT_FALSE(Offers("Sale"));

  ComeBackAfter(2);
  EXPECT_EQ(Countdown(), "3 days");
  OpenScreen(*game, "map");
  EXPECT_TRUE(Shows("85% off"));
  Press("Buy");
  EXPECT_THAT(Windows(), SizeIs(3));
  // The purchase ends the offer at once, although its countdown had days to run.
  ComeBackAfter(1);
  EXPECT_FALSE(Offers("Sale"));
}

TEST_F(SalesTest, ANewbiePackThatRanOutUnseenEndsOnTheNextDay) {
  StartGame();
  UserDataHolder::Cheat(16);
  ComeBackAfter(0);
  ComeBackAfter(25);
  EXPECT_FALSE(Offers("Sale"));
  // The pack ran out 12 hours into the 25, so 13 hours of the 72-hour pause are already gone and
  // 59 are left. The pause counts from the real end, not from the player's return; the 10 seconds
  // allow for play.
  EXPECT_NEAR(SaleDataHolder::GetSalePackTimer(), (72 - 13) * 3600, 10);
}

TEST_F(SalesTest, TheCycleCatchesUpAfterAnyAbsence) {
  using enum PackPhase;
  // A row gives the phase that ended, how long ago, and what must be running now. In group 0 both
  // phases last three days: five days after a shown phase, three went to the hidden one and two to
  // the next shown one, which leaves one. Group 9 has no hidden phase, so one shown phase follows
  // another.
  const struct {
    int group;
    PackPhase ended;
    int daysAgo;
    PackPhase phase;
    int daysLeft;
  } cases[] = {{0, Shown, 0, Hidden, 3},    {0, Shown, 5, Shown, 1},  {2, Shown, 10, Hidden, 7},
               {5, Hidden, 40, Hidden, 26}, {3, Hidden, 2, Shown, 1}, {9, Shown, 0, Shown, 3}};
  StartGame();
  for (const auto& each : cases) {
    SCOPED_TRACE(Format("group {0}, {1} days ago", each.group, each.daysAgo));
    // The five seconds put the end just behind the clock, so the phase counts as over. They are
    // not taken off the next timer, which is expected in whole days.
    Load({.PlayerPaymentGroup = each.group,
          .PacksSaleTime = GetClock().UtcNow().AddDays(-each.daysAgo).AddSeconds(-5),
          .PacksSaleStatus = each.ended});
    SaleDataHolder::IncreaseTimers();
    EXPECT_EQ(SaleDataHolder::Data().PacksSaleStatus, each.phase);
    EXPECT_EQ(SaleDataHolder::GetSalePackTimer(), each.daysLeft * 86400);
  }
  EXPECT_EQ(SaleButtonLogic::FormatPackTimer(49 * 3600 - 1), "2 days");
  // 24:59:59 is more than a day but is still written as a clock, while 48:59:59 above becomes
  // days.
  EXPECT_EQ(SaleButtonLogic::FormatPackTimer(25 * 3600 - 1), "24:59:59");
}

TEST_F(SalesTest, EveryPackCreditsWhatItsWindowShows) {
  StartGame();
  for (int pack = -1; pack <= 5; ++pack) {
    SCOPED_TRACE(pack);
    const int coins = Coins();
    const TimeSpan unlimited = UserDataHolder::GetLocalUnlimAppEndUnlimTime();
    std::vector<std::pair<BonusTypes, int>> stock;
    // The comparison below includes order, so these types must stand in the order of the window's
    // slots, after the coins.
    for (const auto type : {BonusTypes::SingleTile, BonusTypes::Mixer, BonusTypes::LineVertical})
      stock.emplace_back(type, UserDataHolder::GetBonus(type));
    SaleWindow::Show(pack, "", true);
    game->Settle();
    std::vector<std::string> shown;
    for (const auto& slot : NodeAt("Goods").Children()) {
      if (slot->IsActive()) shown.push_back(slot->FindComponent<Text>()->GetText());
    }
    shown.push_back(TextOf("SaleWindow/Unlimited/Caption"));
    Press("Buy");

    std::vector<std::string> credited{Format("+{0}", Coins() - coins)};
    for (const auto [type, before] : stock) {
      // A bonus without a gain is left out, just as inactive slots are left out of the shown list.
      if (const int gain = UserDataHolder::GetBonus(type) - before) credited.push_back(Format("x{0}", gain));
    }
    credited.push_back(
        Format("Unlimited lives for {0} hours",
               RoundToInt((UserDataHolder::GetLocalUnlimAppEndUnlimTime() - unlimited).TotalHours())));
    EXPECT_EQ(shown, credited);
    CloseAll();
  }
}

TEST_F(SalesTest, OfflineAStaleServerTimeGivesWayToTheDevicesInstant) {
  StartGame();
  GetNetwork().OverrideReachable(false);
  const int64_t now = GetClock().UtcNow().ToUnixSeconds();
  const auto sale = [&](std::string name, std::string lang, int64_t start) {
    // A sale runs for 120 seconds and starts 60 before the moment it is meant for, so that moment
    // falls in its middle.
    return Sale{std::move(name), {std::move(lang)}, {"any"}, start, start + 120};
  };
  SaleData data{.lastKnownRealTime = GetClock().Now().AddDays(-2)};
  data.schedule.data.sales = {sale("now", "en", now - 60), sale("foreign", "ru", now - 60),
                              sale("used", "any", now - 60), sale("then", "any", now - 2 * 86400 - 60)};
  data.ticketsGone = {data.schedule.data.sales[2].Ticket()};
  Load(data);
  // Offline the device's clock decides, so "now" is running. "foreign" fails on language and
  // "used" on its spent ticket. Online, below, the stored time of two days ago decides and "then"
  // is the one running.
  EXPECT_THAT(SaleDataHolder::GetEligibleSales(), ElementsAre(testing::Field(&Sale::name, "now")));
  GetNetwork().OverrideReachable(true);
  EXPECT_THAT(SaleDataHolder::GetEligibleSales(), ElementsAre(testing::Field(&Sale::name, "then")));
}

// The end of a shown phase uses up the seasonal sale on offer, unless it has more than three days to run.
TEST_F(SalesTest, AnEndedPhaseUsesUpTheSaleOnOfferUnlessItLasts) {
  StartGame();
  const int64_t now = GetClock().UtcNow().ToUnixSeconds();
  // A ticket is the sale's name followed by its start, as in "harvest100". Without a decision the
  // default sale still leaves the ticket "0". Four days to run is over the limit and keeps the
  // sale; two days is not.
  const struct {
    int64_t stop;
    bool isActive;
    std::vector<std::string> ticketsGone;
  } cases[] = {{0, false, {"spring5", "0"}},
               {now + 4 * 86400, true, {"spring5"}},
               {now + 2 * 86400, false, {"spring5", "harvest100"}}};
  for (const auto& each : cases) {
    SCOPED_TRACE(Format("stop {0}", each.stop));
    SaleData data{.lastKnownRealTime = GetClock().Now(),
                  .PacksSaleTime = GetClock().UtcNow().AddSeconds(-5),
                  .PacksSaleStatus = PackPhase::Shown,
                  .ticketsGone = {"spring5"}};
    if (each.stop > 0) data.lastSeasonSaleDecision = Sale{"harvest", {"any"}, {"any"}, 100, each.stop};
    Load(data);
    SaleDataHolder::IncreaseTimers();
    // Loading again makes the checks read what IncreaseTimers saved, not what it left in memory.
    SaleDataHolder::LoadUserData();
    EXPECT_EQ(SaleDataHolder::Data().PacksSaleStatus, PackPhase::Hidden);
    EXPECT_EQ(SaleDataHolder::Data().seasonalSaleIsActive, each.isActive);
    EXPECT_EQ(SaleDataHolder::Data().ticketsGone, each.ticketsGone);
  }
}

TEST_F(SalesTest, TheSeasonalOfferComesAndGoesByTheDayAndAPurchasePutsItAway) {
  options.now = DateTime(2020, 12, 20, 12);
  StartOnMap(3);
  EXPECT_TRUE(Offers("SeasonOffer"));
  ComeBackAfter(25);
  EXPECT_FALSE(Offers("SeasonOffer"));
  ComeBackAfter(24);
  Press("SeasonOffer");
  // The day runs out while the offer's window is open, and the next tick must close it without a
  // press.
  game->WallClock().Advance(TimeSpan::FromHours(24));
  Tick();
  EXPECT_THAT(Windows(), IsEmpty());
  EXPECT_FALSE(Offers("SeasonOffer"));

  ComeBackAfter(25);
  const int before = Coins();
  Press("SeasonOffer");
  Press("Offer2/Buy");
  Press("Close");
  EXPECT_EQ(Coins(), before + 8500);
  EXPECT_FALSE(Offers("SeasonOffer"));
  // A purchase starts a pause of about a day, counted from the purchase: still closed after 23
  // hours, open again after 25.
  ComeBackAfter(23);
  EXPECT_FALSE(Offers("SeasonOffer"));
  ComeBackAfter(2);
  EXPECT_TRUE(Offers("SeasonOffer"));
}

// A schedule from a server gone wrong is kept to what a schedule is for, or refused before it is parsed.
TEST(SaleScheduleText, KeepsToWhatAScheduleIsFor) {
  // The surplus 50 entries are dropped and the rest of the schedule is kept.
  std::string sales;
  for (size_t i = 0; i < SaleSchedule::MOST_SALES + 50; ++i)
    sales += std::string(i == 0 ? "" : ",") + R"({"name": "s"})";
  const std::string text = R"({"success": true, "data": {"success": true, "sales": [)" + sales + "]}}";
  EXPECT_EQ(SaleSchedule::Parse(text).data.sales.size(), SaleSchedule::MOST_SALES);

  // Built as valid JSON that claims success, so nothing but its length can be the ground for
  // refusal.
  std::string huge = R"({"success": true, "data": {"success": true, "sales": [{})";
  while (huge.size() <= SaleSchedule::MOST_TEXT_BYTES) huge += ",{}";
  const SaleSchedule refused = SaleSchedule::Parse(huge + "]}}");
  EXPECT_FALSE(refused.success);
  EXPECT_TRUE(refused.data.sales.empty());
}

}  // namespace

}  // namespace bw
