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

 private:
  // In place of the page that is open.
  TestCheatsWindow& ShowPage(const std::string& title);
  void SwitchEndlessLives(bool turnOn) const;

  Ref<TestCheatsWindow> _mainWindow;
  std::function<void(bool)> _endlessLivesRequestComplete;
};

}  // namespace bw
