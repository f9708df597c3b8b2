/*
 * Checks the window stack, that is what opens, covers, closes and calls back in which order, and
 * then what single windows show or pay out. The windows go through one WindowsController, which
 * lists the open types from bottom to top and has one shadow for them. A closing window leaves the
 * stack first and plays out afterwards, so tests step one frame to see the moment in between and
 * settle to see the end. A Ref turns false once its window is gone.
 */
#include <gmock/gmock.h>

#include "app/app_controller.h"
#include "base/text.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/services.h"
#include "events/gift/everyday_gift_window.h"
#include "platform/key_value_store.h"
#include "platform/network.h"
#include "progress/user_data.h"
#include "progress/user_data_holder.h"
#include "support/game_test.h"
#include "ui/rating/rate_window.h"
#include "ui/rewards/reward_window.h"
#include "ui/rewards/treasure_window.h"
#include "ui/windows/confirm_dialog.h"
#include "ui/windows/info_window.h"
#include "ui/windows/windows_controller.h"

namespace bw {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Windows : public GameTest {
 protected:
  static WindowsController& Manager() { return WindowsController::GetInstance(); }
  static std::vector<WindowType> Stack() { return Manager().OpenWindowTypes(); }
  static Node& Shadow() { return *Manager().GetNode().Find("Shadow"); }

  // Settles before the tap as well, so that a window shown on the line before has finished
  // opening.
  void Press(std::string_view button) {
    game->Settle();
    game->Tap(button);
    game->Settle();
  }
};

TEST_F(Windows, TheWelcomeHoldsUpTheFirstStartOnly) {
  StartEngine().Launch();
  game->Settle();
  // The start must still be held up after five more seconds; the key is written when the welcome
  // is closed, not when it is shown.
  game->Wait(5);
  EXPECT_THAT(Stack(), ElementsAre(WindowType::Startup));
  EXPECT_FALSE(GetStore().Has("StartupComplete"));
  Press("Close");
  EXPECT_EQ(GetScene().ScreenName(), "menu");
  EXPECT_EQ(GetStore().GetInt("StartupComplete"), 1);

  StartEngine().Launch();
  game->Settle();
  EXPECT_EQ(GetScene().ScreenName(), "menu");
}

TEST_F(Windows, ACoveredWindowComesBackWithItsButtons) {
  StartGame().TakeSounds();
  std::vector<bool> answers;
  auto* dialog = Manager().ShowWindow<ConfirmDialog>(WindowType::ConfirmDialog);
  dialog->Init("Sure?", "Yes", "No", [&](bool answer) { answers.push_back(answer); });
  InfoWindow::ShowNoInternet();
  game->Settle();
  EXPECT_THAT(game->Buttons(), ElementsAre("Close"));
  EXPECT_THAT(game->TakeSounds(), Contains(HasSubstr("window_open")));

  Press("Close");
  // Exactly these two sounds: the dialog that comes back into view must not play the opening sound
  // again.
  EXPECT_THAT(game->TakeSounds(),
              testing::UnorderedElementsAre(HasSubstr("button"), HasSubstr("window_close")));
  EXPECT_TRUE(Shadow().IsActive());
  Press("Confirm");
  EXPECT_THAT(answers, ElementsAre(true));
  EXPECT_THAT(Stack(), IsEmpty());
  EXPECT_FALSE(Shadow().IsActive());
}

TEST_F(Windows, ClosingHappensOnceAndLeavesTheStackBeforeTheCallback) {
  StartGame();
  const Ref<BaseWindow> first = &InfoWindow::ShowNoInternet();
  int closes = 0;
  bool waited = false;
  first->OnWindowCloseCallback = [&](BaseWindow&) {
    ++closes;
    // The closing window has already left the stack here, so the callback opens the next one on an
    // empty stack.
    EXPECT_EQ(Manager().WindowsCount(), 0);
    Manager().ShowWindow(WindowType::AppQuit);
  };
  Manager().WaitWindow(WindowType::Info, [&] { waited = true; });
  game->Settle();
  EXPECT_FALSE(waited);

  first->OnWindowClose();
  // The second call must do nothing, or closes would end at 2.
  first->OnWindowClose();
  game->Step();
  // One frame on, the wait has been answered while the window object still exists; it is gone
  // after the settling.
  EXPECT_TRUE(waited && first);
  game->Settle();
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(first);
  EXPECT_THAT(Stack(), ElementsAre(WindowType::AppQuit));
  // The next window opens while the first is closing, so the shadow must end at full strength and
  // not stay faded.
  EXPECT_EQ(Shadow().alpha, 1);
  Press("Quit");
  EXPECT_TRUE(game->GetEngine().quitRequested);
}

TEST_F(Windows, ACoveredWindowClosesAtOnceAndAScreenChangeTakesTheRest) {
  StartGame();
  const Ref<BaseWindow> lower = &InfoWindow::ShowNoInternet();
  const Ref<BaseWindow> upper = Manager().ShowWindow(WindowType::AppQuit);
  upper->OnWindowCloseCallback = [](BaseWindow&) { ADD_FAILURE() << "A screen change is no close"; };
  lower->OnWindowClose();
  // A single frame is enough here, as a covered window has no closing to play out.
  game->Step();
  EXPECT_FALSE(lower);
  EXPECT_THAT(Stack(), ElementsAre(WindowType::AppQuit));

  AppController::GetInstance().LoadSceneAsync("menu");
  game->Settle();
  EXPECT_FALSE(upper);
  EXPECT_THAT(Stack(), IsEmpty());
  EXPECT_FALSE(Shadow().IsActive());
}

TEST_F(Windows, AWaitThatThrowsIsLoggedAndKeepsNoOtherWaitFromItsCall) {
  StartGame();
  InfoWindow::ShowNoInternet();
  bool called = false;
  // The same close answers both waits, so the exception from this one must not keep the next from
  // being called.
  Manager().WaitWindow(WindowType::Info, [] { throw std::runtime_error("the hay got wet"); });
  Manager().WaitWindow(WindowType::Info, [&] { called = true; });
  Press("Close");
  EXPECT_TRUE(called);
  ExpectError("the hay got wet");
}

TEST_F(Windows, AKindWithoutATemplateChangesNothing) {
  StartGame();
  EXPECT_ANY_THROW(Manager().ShowWindow(static_cast<WindowType>(99)));
  EXPECT_THAT(Stack(), IsEmpty());
  EXPECT_FALSE(Shadow().IsActive());
}

TEST_F(Windows, ARewardNamesItsBoostersAndCallsBackOnce) {
  StartGame();
  int calls = 0;
  const RewardData boosters(
      std::vector<BonusRewardData>{{BonusTypes::SingleTile, 2}, {BonusTypes::LineVertical, 3}});
  RewardWindow& window = RewardWindow::Show(boosters, [&] { ++calls; });
  // A second reveal in the middle of the first must still end at full size.
  window.Init(boosters, [&] { ++calls; });
  game->Settle();
  EXPECT_THAT(game->Texts(), Contains("+2 Pitchfork, +3 Plow"));
  // The group is picked by its position among the children of Prize, so a new order in the
  // template would make this look at another group.
  EXPECT_GE(window.GetNode().Find("Prize")->Children()[3]->Find("Icon")->scale.x, 1);
  window.CloseWindow();
  window.CloseWindow();
  // Init got a callback twice and the window was closed twice, yet the count must be one.
  EXPECT_EQ(calls, 1);
}

// A template may show any group at first; each kind of reward sets only the groups it is about.
TEST_F(Windows, ARewardSetsOnlyTheGroupsOfItsKind) {
  StartGame();
  const std::vector<BonusRewardData> two = {{BonusTypes::SingleTile, 2}, {BonusTypes::LineVertical, 3}};
  const std::pair<RewardData, std::string_view> cases[] = {
      {RewardData(3600, true), "Unlimited"},
      {RewardData(two), "Double Triple Unlimited"},
      {RewardData(std::vector<BonusRewardData>{two[0]}), "Single Triple Unlimited"},
      {RewardData(150, false), "Coins Triple Unlimited"}};
  for (const auto& [reward, shown] : cases) {
    RewardWindow& window = RewardWindow::Show(reward);
    Node& prize = *window.GetNode().Find("Prize");
    // With every group on beforehand, one that is still on after Init was either turned on or left
    // alone, and one that is off was turned off. Coins, for example, turn off Single and Double
    // but leave Triple and Unlimited as they were.
    for (const auto& group : prize.Children()) group->SetActive(true);
    window.Init(reward);
    std::vector<std::string> active;
    for (const std::string_view name : {"Coins", "Single", "Double", "Triple", "Unlimited"})
      if (prize.Find(name)->IsActiveSelf()) active.emplace_back(name);
    EXPECT_EQ(Join(active, " "), shown);
    window.CloseWindow();
  }
}

TEST_F(Windows, AVideosPrizeTakesThePlaceOfTheBoostersAndFodderChangesNothing) {
  StartGame();
  RewardWindow& window = RewardWindow::Show(
      RewardData(std::vector<BonusRewardData>{{BonusTypes::SingleTile, 2}, {BonusTypes::Mixer, 1}}));
  Node& prize = *window.GetNode().Find("Prize");
  const auto shown = [&] {
    std::vector<std::string> active;
    for (const std::string_view name : {"Double", "Life", "Moves"})
      if (prize.Find(name)->IsActiveSelf()) active.emplace_back(name);
    return Join(active, " ");
  };
  // Fodder leaves the boosters in view, while Lives and then Moves replace what was shown before.
  window.RewardInit(RewardWindowResults::Fodder);
  EXPECT_EQ(shown(), "Double");
  window.RewardInit(RewardWindowResults::Lives);
  EXPECT_EQ(shown(), "Life");
  window.RewardInit(RewardWindowResults::Moves);
  EXPECT_EQ(shown(), "Moves");
  game->Settle();
  EXPECT_GE(prize.Find("Moves")->scale.x, 1);
}

TEST_F(Windows, ABagPaysWhenItOpens) {
  StartGame();
  const int coins = UserDataHolder::GetCoins();
  Manager().ShowWindow<TreasureWindow>(WindowType::Treasure)->Init({}, 0, 0);
  // The coins are there before a single frame has run, so the payment does not wait for the
  // opening to be watched.
  EXPECT_EQ(UserDataHolder::GetCoins(), coins + 100);
  EXPECT_TRUE(UserDataHolder::GetBagState(0, 0));
  game->Settle();
  EXPECT_THAT(game->Texts(), Contains("+100"));
  Press("Close");
  EXPECT_FALSE(UserDataHolder::IsBagTutorialPassed());
}

TEST_F(Windows, TheDailyGiftLeadsToItsRewardExceptOnTheMovesDay) {
  StartGame();
  // Days count from zero: 2 is the third day, which reads Today in place of Day 3. Its gift is
  // five moves, held until they are consumed, and no reward window follows.
  Manager().ShowWindow<EverydayGiftWindow>(WindowType::EverydayGift)->Init(2);
  game->Settle();
  EXPECT_THAT(game->Texts(),
              testing::AllOf(Contains("Today"), Contains("Day 4"), testing::Not(Contains("Day 3"))));
  Press("Close");
  EXPECT_THAT(Stack(), IsEmpty());
  EXPECT_EQ(UserDataHolder::ConsumeEverydayGiftMoves(), 5);

  const int plows = UserDataHolder::GetBonus(BonusTypes::LineVertical);
  Manager().ShowWindow<EverydayGiftWindow>(WindowType::EverydayGift)->Init(6);
  Press("Close");
  EXPECT_THAT(game->Texts(), Contains("+1 Plow"));
  EXPECT_EQ(UserDataHolder::GetBonus(BonusTypes::LineVertical), plows + 1);
}

TEST_F(Windows, TwoReturnWindowsPayOnce) {
  StartGame();
  const int coins = UserDataHolder::GetCoins();
  UserDataHolder::Data().NeedToGetLongReturnReward = true;
  for (int i = 0; i < 2; ++i) Manager().ShowWindow(WindowType::LongReturnReward);
  // The second Close finds the reward already paid: 1200 coins in all, not 2400.
  for (int i = 0; i < 2; ++i) Press("Close");
  EXPECT_EQ(UserDataHolder::GetCoins(), coins + 1200);
}

TEST_F(Windows, ARatingNeedsAStarAndANetworkAndGoesWhereItBelongs) {
  options.settings = Json::Parse(
      R"({"links": {"androidStore": "https://store.example/farm"}, "support": {"androidAddress": "help@farm.example"}})");
  // A reference to the device's own list, so links opened later show up in it.
  const auto& links = StartGame().GetVirtualDevice().openedLinks;
  int closes = 0;
  Manager().ShowWindow<RateWindow>(WindowType::Rate)->Init([&] { ++closes; });
  game->Settle();
  // Send cannot be tapped before a star is chosen, and Tap throws in that case.
  EXPECT_ANY_THROW(game->Tap("Send"));
  Press("Star3");
  GetNetwork().OverrideReachable(false);
  // Offline, nothing is sent or recorded: the notice goes on top, and the rating stays open below
  // with its three stars for another try.
  Press("Send");
  EXPECT_THAT(Stack(), ElementsAre(WindowType::Rate, WindowType::Info));
  EXPECT_EQ(UserDataHolder::Data().RateWindowBlock, 0);

  GetNetwork().OverrideReachable(true);
  Press("Close");
  Press("Send");
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(UserDataHolder::Data().RateWindowBlock, 3);
  ASSERT_THAT(
      links,
      ElementsAre(testing::StartsWith("mailto:help@farm.example?subject=Bramblewick%20-Feedback&body=Id")));

  Manager().ShowWindow(WindowType::Rate);
  // Four stars lead to the store page, where three led to a mail to support.
  Press("Star4");
  Press("Send");
  EXPECT_EQ(links.back(), "https://store.example/farm");
}

}  // namespace
}  // namespace bw
