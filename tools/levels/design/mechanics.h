#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace bw {

class Draft;

// What the designer knows about one mechanic.
struct Mechanic {
  enum Trait : unsigned {
    Goal = 1 << 0,
    // Ties down many cells at the start.
    Blanket = 1 << 1,
    // Can lose the level before the moves run out.
    Deadly = 1 << 2,
    Climbs = 1 << 3,
    // Must get to the bottom, and what would stop it.
    Sinks = 1 << 4,
    Dams = 1 << 5,
    // Gives way to supertiles only, so the board must be rich in them.
    Tough = 1 << 6,
    // Changes the board after every move.
    Restless = 1 << 7,
    // Lies under the chips.
    Buried = 1 << 8,
  };

  bool Has(unsigned trait) const { return (traits & trait) != 0; }
  bool GoesWith(const Mechanic& other) const;

  // Also the first word of the seasons that feature it.
  std::string_view name;
  void (*lay)(Draft&);
  // Where players first meet it.
  int firstLevel;
  // How often it is drawn, against the others.
  int weight;
  unsigned traits;
};

using Mechanics = std::vector<const Mechanic*>;

bool AnyHas(const Mechanics& mechanics, unsigned traits);

// In the order in which they are laid: what needs most room comes first.
std::span<const Mechanic> AllMechanics();

// A level that introduces a mechanic, or a new variant of one.
struct Lesson {
  int level;
  const Mechanic* mechanic;
};

// The last one at or before that level. Its mechanic is null before the first.
Lesson LatestLesson(int level);

}  // namespace bw
