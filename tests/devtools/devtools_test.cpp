/*
 * Plays through the developer tools by pressing their buttons and reading back the windows, texts
 * and saved progress. The cheats depend on a setting that has to be in the options before the game
 * starts, so tests call EnableCheats first. The last test needs only a bare engine and builds its
 * own menu items.
 */
#include "app/app_controller.h"
#include "devtools/test_menu_dpad_controller.h"
#include "ui/screen_test.h"
#include "ui/windows/info_window.h"

namespace bw {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class DevTools : public ScreenTest {
 protected:
  void EnableCheats() { options.settings = Json::Parse(R"({"application": {"testCheats": true}})"); }
  // Asks for the top window afresh each time, so the loop ends only if closing a window takes it
  // off the stack. Settling afterwards lets the closing play out.
  void CloseAll() {
    while (BaseWindow* window = WindowsController::GetInstance().TopWindow()) window->OnWindowClose();
    game->Settle();
  }
};

TEST_F(DevTools, AreOutOfReachByDefault) {
  // The order matters: the setting stays in the options once made, so the run without cheats has
  // to come first.
  for (const bool enabled : {false, true}) {
    SCOPED_TRACE(enabled);
    if (enabled) EnableCheats();
    StartOnMap(3);
    EXPECT_EQ(std::ranges::count(game->Buttons(), "TestCheats"), enabled);
    Press("Level4");
    Press("Play");
    for (const char* cheat : {"CheatWin", "CheatLose"})
      EXPECT_EQ(std::ranges::count(game->Buttons(), cheat), enabled) << cheat;
    OpenScreen(*game, "menu");
    EXPECT_EQ(std::ranges::count(game->Buttons(), "OpenWindowsTester"), enabled);
  }
}

TEST_F(DevTools, CheatsChangeLivesCoinsAndProgress) {
  EnableCheats();
  StartOnMap(3);
  UserDataHolder::StartBattle();
  const int coins = UserDataHolder::GetCoins();
  Press("TestCheats");
  Press("Endless Lives");
  EXPECT_EQ(UserDataHolder::GetLives(), 5);
  // The row is a switch: the second press brings back the real count, one less after the battle
  // begun above.
  Press("Endless Lives");
  EXPECT_EQ(UserDataHolder::GetLives(), 4);

  // Another window opens over the cheat list and is closed; the next press shows that the list
  // still works beneath it.
  InfoWindow::ShowNoInternet();
  game->Settle();
  Press("Close");
  Press("1000 coins");
  EXPECT_EQ(UserDataHolder::GetCoins(), coins + 1000);

  for (const char* row : {"Unlock seasons", "+1 Level", "+1 Season", "-10 Seasons", "-1 Level"}) Press(row);
  // The total fits twenty levels a season: 254 full seasons and 19 levels give 254 * 20 + 19 =
  // 5099. The label counts seasons from 1 and OpenedSeason from 0, hence 254 below.
  EXPECT_THAT(game->Texts(), Contains("Season:255, Level:19, Total:5099"));
  Press("Unlock");
  EXPECT_EQ(UserDataHolder::GetOpenedLevel().OpenedSeason, 254);

  CloseAll();
  Press("TestCheats");
  Press("Reset progress");
  EXPECT_EQ(UserDataHolder::GetOpenedLevel().OpenedSeason, 0);

  CloseAll();
  for (const char* row : {"TestCheats", "List of windows", "Bank"}) Press(row);
  EXPECT_THAT(Windows(), ElementsAre(WindowType::Bank));
}

TEST_F(DevTools, TheTesterOpensEveryKindOfWindow) {
  EnableCheats();
  options.fps = 20;
  StartGame();
  Press("OpenWindowsTester");
  // A new kind of window changes this count, so it has to be raised along with the enum.
  ASSERT_EQ(std::ssize(MembersOf<WindowType>()), 52);
  for (const auto& kind : MembersOf<WindowType>()) {
    SCOPED_TRACE(kind.name);
    game->Tap(kind.name);
    game->Step();
    EXPECT_THAT(Windows(), Contains(kind.value));
    game->Settle();
    if (std::ranges::count(game->Buttons(), "Close") > 0) Press("Close");
    EXPECT_THAT(game->Errors(), testing::IsEmpty());
    // Errors are checked and cleared for each kind, so that a failure is charged to the window
    // that caused it.
    game->ClearErrors();
    CloseAll();
    // A window may lead away from the tester, and the next kind can be tapped only there.
    if (GetScene().ScreenName() != "windows_tester") OpenScreen(*game, "windows_tester");
  }
  Press("Exit");
  EXPECT_EQ(GetScene().ScreenName(), "menu");
}

TEST_F(DevTools, TheDpadMenuWalksRowsAndColumnsAndWraps) {
  StartEngine();
  Node& screen = GetScene().Stage().AddChild("Screen");
  auto& menu = screen.AddComponent<TestMenuDpadController>();
  // Before Init the menu has no items, and a key press must leave it with no selection.
  game->Key("Down");
  game->Step();
  EXPECT_EQ(menu.Selected(), nullptr);

  // The items are added out of order, so the walk must follow positions. Heights 100 and 98 count
  // as one row: left, then right; low is alone in the other.
  for (const auto& [name, position] :
       {std::pair("low", Vec2{0, 40}), {"right", {50, 100}}, {"left", {0, 98}}}) {
    Node& item = screen.AddChild(name);
    item.position = position;
    item.AddComponent<GameUI>();
  }
  menu.Init();
  std::vector<std::string> walk;
  for (const char* key : {"Right", "Right", "Left", "Up", "Down"}) {
    game->Key(key);
    game->Wait(0.2f);
    walk.push_back(menu.Selected()->Name());
  }
  // From left: Right goes to right, Right wraps to left, Left wraps back to right, Up wraps to
  // low, and Down wraps to the first column of the upper row.
  EXPECT_THAT(walk, ElementsAre("right", "left", "right", "low", "left"));
  EXPECT_GT(NodeAt("left").scale.x, 1);
  EXPECT_EQ(NodeAt("low").scale.x, 1);
}

}  // namespace

}  // namespace bw
