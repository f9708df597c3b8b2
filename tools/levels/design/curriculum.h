#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "levels/design/mechanics.h"

// What the map teaches where, and how hard it is there. Levels are numbered as players see them.
namespace bw {

class Dice;

// The levels that everybody should win.
inline constexpr int OPENING_LEVELS = 20;

// What the levels of one season have in common.
struct Theme {
  std::string title;
  // Over half of the levels have the first, and many the second.
  const Mechanic* featured = nullptr;
  const Mechanic* companion = nullptr;
  // All seven, the season's favourites first.
  std::vector<std::string> colors;
};

Theme ThemeOfSeason(int season, uint64_t seed);

// A new mechanic is alone for a few levels and has one partner for a few more. After that, the theme leads.
// They come in the order in which they are to be laid.
Mechanics ChooseMechanics(int level, const Theme& theme, Dice& dice);

// The share of its plays that the bot should win.
float TargetWinRate(int level);

// The place on the map whose mechanics the level may use: its own, except for the side levels.
int PlaceOnMap(int level);

}  // namespace bw
