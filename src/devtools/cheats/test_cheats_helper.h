#pragma once

#include <functional>
#include <string>

#include "base/ref.h"

namespace bw {

class TestCheatsWindow;

// Fills the cheat window's three pages and carries out their cheats.
class TestCheatsHelper {
 public:
  static bool EndlessLives();

  void OpenWindow();
  void ShowUnlockWindow();
  void ShowWindowsListWindow();
  // Lets the seasonal sales that were used up be offered again. No page has a row for it yet.
  static void ClearSalesTickets();

 private:
  // In place of the page that is open.
  TestCheatsWindow& ShowPage(const std::string& title);
  void SwitchEndlessLives(bool turnOn) const;

  Ref<TestCheatsWindow> _mainWindow;
  std::function<void(bool)> _endlessLivesRequestComplete;
  // For a row that would check the OK network's video; there is none, so it stays empty.
  std::function<void(bool)> _checkVideoOKCheckOffComplete;
};

}  // namespace bw
