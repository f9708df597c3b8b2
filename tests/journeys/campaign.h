#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"

namespace bw {

class Simulation;

// The bot on its way through the game as a player goes: from the menu to the map, into the next level and
// through every window that greets it. A window it has no rule for is closed; when the lives run out, it
// waits for them on the wall clock. Whatever it cannot do throws std::runtime_error with the screen's state.
class Campaign {
 public:
  explicit Campaign(Simulation& game) : _game(game) {}

  // One step: a window answered, a screen left, or a level played until a window opens.
  void Step();
  // Levels won so far, by the progress as the game keeps it.
  int LevelsWon();

  Json Run(std::string_view line);
  // How often each kind of window was answered.
  const std::map<std::string, int>& WindowsSeen() const { return _windowsSeen; }

 private:
  void Answer(const std::string& window, const std::vector<std::string>& buttons);
  void Tap(const std::string& control);

  Simulation& _game;
  std::map<std::string, int> _windowsSeen;
};

}  // namespace bw
