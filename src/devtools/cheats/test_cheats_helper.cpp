/*
 * Builds the developer's cheat pages and carries out what their rows ask. OpenWindow leads to the
 * unlock and windows pages, and ShowPage keeps one page open at a time. The cheats change state
 * held by UserDataHolder; resetting and unlocking then load the map scene at the season concerned.
 */
#include "devtools/cheats/test_cheats_helper.h"

#include <algorithm>
#include <memory>

#include "app/app_controller.h"
#include "base/text.h"
#include "devtools/cheats/test_cheats_window.h"
#include "progress/game_constants.h"
#include "progress/user_data_holder.h"
#include "shop/ads/ad_helper.h"
#include "shop/sales/sale_data_holder.h"
#include "ui/windows/windows_controller.h"

namespace bw {

namespace {

// Levels count from 0 here, as seasons do; Describe adds 1 to both, so season 0, level 4 reads
// "Season:1, Level:5".
constexpr int LAST_LEVEL = GameConstants::MAX_LEVEL_IN_SEASON - 1;

struct UnlockStep {
  const char* name;
  int seasons;
  int levels;
};

constexpr UnlockStep UNLOCK_STEPS[] = {{"-10 Seasons", -10, 0}, {"+10 Seasons", 10, 0}, {"-1 Season", -1, 0},
                                       {"+1 Season", 1, 0},     {"-1 Level", 0, -1},    {"+1 Level", 0, 1}};

// The level that the unlock page points at.
struct UnlockTarget {
  int Number() const { return AppController::GetReadableLevelNumber(season, level); }
  std::string Describe() const {
    return Format("Season:{0}, Level:{1}, Total:{2}", season + 1, level + 1, Number());
  }
  // Season and level are clamped apart and do not carry: "-10 Seasons" from season 3 gives 0, and
  // "+1 Level" on the last level stays there instead of entering the next season.
  void Move(const UnlockStep& step) {
    season = std::clamp(season + step.seasons, 0, AppController::GetSeasonsCount() - 1);
    level = std::clamp(level + step.levels, 0, LAST_LEVEL);
  }

  int season = AppController::GetSeasonsCount() - 1;
  int level = LAST_LEVEL;
};

void ShowSeasonOnMap(int season) {
  // The session holds the season counted from 1, so index 0 is stored as 1. It is set before the
  // load so that the map scene can find it.
  UserDataHolder::Session().seasonFromCollection = season + 1;
  AppController::GetInstance().LoadSceneAsync(AppController::MAP_SCENE_NAME);
}

void ResetProgress() {
  UserDataHolder::ResetProgress();
  ShowSeasonOnMap(0);
}

void UnlockLevel(const UnlockTarget& target) {
  UserDataHolder::Cheat(target.Number());
  ShowSeasonOnMap(target.season);
}

}  // namespace

bool TestCheatsHelper::EndlessLives() {
  return UserDataHolder::Session().EndlessLives;
}

void TestCheatsHelper::SwitchEndlessLives(bool turnOn) const {
  UserDataHolder::Session().EndlessLives = turnOn;
  // Setting the flag cannot be refused, so the answer is true and the box flips. OpenWindow must
  // have stored this callback first, because calling an empty std::function throws.
  _endlessLivesRequestComplete(true);
}

TestCheatsWindow& TestCheatsHelper::ShowPage(const std::string& title) {
  if (_mainWindow) _mainWindow->CloseWindow();
  _mainWindow = WindowsController::GetInstance().ShowWindow<TestCheatsWindow>(WindowType::TestCheats);
  // Init comes before the page is handed out, so callers can add rows at once.
  _mainWindow->Init(title);
  return *_mainWindow;
}

void TestCheatsHelper::OpenWindow() {
  TestCheatsWindow& page = ShowPage("Cheats");
  _endlessLivesRequestComplete = page.InitialiseCheckBoxAndButton(
      EndlessLives(), "Endless Lives", [this](bool turnOn) { SwitchEndlessLives(turnOn); });
  page.InitialiseButton("1000 coins", UserDataHolder::CoinsCheat);
  page.InitialiseButton("Reset progress", ResetProgress);
  page.InitialiseButton("Unlock seasons", [this] { ShowUnlockWindow(); });
  page.InitialiseButton("List of windows", [this] { ShowWindowsListWindow(); });
  page.InitialiseButton("Show Video", [] { AppController::GetInstance().AdHelper->TestShow(); });
}

void TestCheatsHelper::ShowUnlockWindow() {
  TestCheatsWindow& page = ShowPage("Unlock Level");
  const auto target = std::make_shared<UnlockTarget>();
  const Ref<TextLabelUI> label = page.InitialiseTextLabel(target->Describe());
  for (const UnlockStep& step : UNLOCK_STEPS) {
    // The buttons outlive this call, so they share one target through the shared_ptr and each
    // copies its own step. A press changes only the target and the label; progress changes on
    // "Unlock".
    page.InitialiseButton(step.name, [target, label, step] {
      target->Move(step);
      label->UpdateText(target->Describe());
    });
  }
  page.InitialiseButton("Unlock", [target] { UnlockLevel(*target); });
}

void TestCheatsHelper::ClearSalesTickets() {
  SaleDataHolder::ClearSeasonalSalesTickets();
}

void TestCheatsHelper::ShowWindowsListWindow() {
  TestCheatsWindow& page = ShowPage("Windows");
  for (const auto& kind : MembersOf<WindowType>()) {
    page.InitialiseButton(std::string(kind.name), [&page, type = kind.value] {
      // The page closes first, so the chosen window does not open over it.
      page.CloseWindow();
      WindowsController::GetInstance().ShowWindow(type);
    });
  }
}

}  // namespace bw
