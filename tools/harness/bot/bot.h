#pragma once

#include <cstdint>
#include <optional>

#include "base/random.h"
#include "field/matching/move_finder.h"

namespace bw {

class FieldController;

// Chooses moves from what is on the screen. It uses no boosters, and its random generator is its own, so
// thinking never changes the game.
class Bot {
 public:
  enum class Style {
    // Takes the swap that does most for the goals, give or take a little.
    Aiming,
    // Takes any swap that matches.
    Random,
  };

  explicit Bot(uint64_t seed = 1, Style style = Style::Aiming) : _random(seed), _style(style) {}

  // Nothing when no swap would match.
  std::optional<CellSwap> ChooseMove(const FieldController& field);

 private:
  Random _random;
  Style _style;
};

}  // namespace bw
