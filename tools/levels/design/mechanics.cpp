/*
 * Holds the table of mechanics and answers questions about it: which two may share a level,
 * whether a set has some trait, and which mechanic a level was the last to introduce. Callers get
 * pointers and spans into the static table, so these stay valid for the whole run, and a mechanic
 * is known by its address.
 */
#include "levels/design/mechanics.h"

#include <algorithm>

#include "levels/design/recipes.h"

namespace bw {
namespace {

using namespace Recipes;
using enum Mechanic::Trait;

constexpr Mechanic MECHANICS[] = {
    {"Creek", Creeks, 51, 5, Restless},
    {"Sheep", Sheep, 1921, 4, Restless},
    {"Stump", Roots, 1081, 5, Goal},
    {"Rock", Rocks, 1261, 4, Dams},
    {"Butterfly", Butterflies, 141, 5, Goal | Dams},
    {"Spider", Spiders, 681, 4, 0},
    {"Bramble", Bushes, 61, 4, Dams | Tough},
    {"Bee", Bees, 2041, 6, Goal | Restless},
    {"Locust", Locusts, 501, 4, Restless},
    {"Crow", Crows, 1841, 6, Goal},
    {"Worm", Cannons, 1181, 5, Goal | Dams},
    {"Snail", Snails, 1681, 5, Goal | Climbs | Deadly},
    {"Rabbit", Rabbits, 81, 6, Goal | Climbs},
    {"Harvest", Crops, 41, 8, Goal | Buried},
    {"Flagstone", Slabs, 3, 12, Goal | Buried},
    {"Crate", Crates, 14, 12, Blanket},
    {"Chain", Locks, 9, 8, Blanket},
    {"Sand", Sand, 181, 5, Blanket},
    {"Cocoon", Cocoons, 161, 3, Blanket},
    {"Acorn", Acorns, 28, 6, Goal | Blanket},
    {"Boulder", Boulders, 2241, 4, Goal | Dams | Tough},
    {"Pantry", BottomItems, 21, 9, Goal | Sinks},
    {"Mole", Moles, 1001, 6, Goal | Restless},
    {"Boar", Breakers, 561, 3, Restless},
    {"Twister", Twisters, 121, 3, Restless},
    {"Beetle", Explosives, 101, 4, Deadly},
    {"Bug", RedBugs, 241, 4, Goal},
};

struct Variant {
  int level;
  void (*lay)(Draft&);
};

constexpr Variant VARIANTS[] = {
    {MANURE_LEVEL, BottomItems}, {GLOVE_LEVEL, BottomItems},  {HOSE_LEVEL, BottomItems},
    {BAILER_LEVEL, BottomItems}, {READY_NETS_LEVEL, Spiders}, {TWO_BUTTERFLIES_LEVEL, Butterflies},
    {DEEP_BEDS_LEVEL, Crops},
};

}  // namespace

bool Mechanic::GoesWith(const Mechanic& other) const {
  // The answer is the same either way round. Bramble and Boulder are both Tough, so they shut each
  // other out, while sharing Goal or Blanket is no bar. A copied row has another address and would
  // not be known as the same mechanic.
  constexpr unsigned ONE_TO_A_LEVEL = Deadly | Climbs | Tough | Restless | Buried;
  const bool isDammed = (Has(Sinks) && other.Has(Dams)) || (Has(Dams) && other.Has(Sinks));
  return this != &other && !isDammed && !Has(other.traits & ONE_TO_A_LEVEL);
}

bool AnyHas(const Mechanics& mechanics, unsigned traits) {
  return std::ranges::any_of(mechanics, [traits](const Mechanic* mechanic) { return mechanic->Has(traits); });
}

std::span<const Mechanic> AllMechanics() {
  return MECHANICS;
}

Lesson LatestLesson(int level) {
  Lesson latest{0, nullptr};
  const auto consider = [&](int at, const Mechanic& mechanic) {
    // The strict comparison lets the first row win when two share a level.
    if (at <= level && at > latest.level) latest = {at, &mechanic};
  };
  for (const Mechanic& mechanic : MECHANICS) consider(mechanic.firstLevel, mechanic);
  // A variant's lay function must also stand in MECHANICS, because the result of find is
  // dereferenced at once. Level 310 gives Pantry at 301, which beats Bug at 241.
  for (const Variant& variant : VARIANTS)
    consider(variant.level, *std::ranges::find(MECHANICS, variant.lay, &Mechanic::lay));
  return latest;
}

}  // namespace bw
