/*
 * Lays creatures, and the things that go with them, on a Draft. A recipe asks the draft for
 * mirrored cells, writes its entries there with claims that keep later searches off, and often
 * adds a goal through AskFor, AskForExactly or CountCellGoal. Amounts come from Draft::Amount or
 * straight from draft.dice, so a change in the order of draws changes the levels that a seed
 * gives. When there is no room, Spots or Pattern throws Misfit through the recipe, and the draft
 * may be left half laid.
 */
#include <algorithm>

#include "levels/design/draft.h"
#include "levels/design/recipes.h"

namespace bw::Recipes {
namespace {

using namespace Direction;
using Cells = std::vector<ItemCoords>;

// These leave their cell to a chip sooner or later.
constexpr unsigned VISITOR = Claim::Cover | Claim::Ground;

// The test keeps a reference to the draft and reads its claims when called, so it must not outlive
// the draft, and whatever was put earlier counts against a cell.
Draft::CellTest WithOpenSides(const Draft& draft, int sides) {
  return [&draft, sides](ItemCoords cell) { return draft.OpenSides(cell) >= sides; };
}

// Near the foot of a tall column.
Draft::CellTest Low(const Draft& draft) {
  // The cell itself is not counted, so its column needs six usable cells. Gaps in the column are
  // passed over, and covered cells count, since a cover does not claim NoChip.
  return [&draft](ItemCoords cell) {
    return draft.CountClear(cell, UP, Claim::NoChip) >= 5 && draft.OpenSides(cell) >= 3;
  };
}

// Returns the number of cells filled, which can be one above the amount asked of Spots; goals that
// depend on the creatures laid must use this number.
int Place(Draft& draft, const Cells& cells, unsigned claims, const Json& entries) {
  for (const ItemCoords cell : cells) draft.Put(cell, claims, entries);
  return static_cast<int>(cells.size());
}

// Equal weights that add up to exactly 1, for one, two or four colours.
Json Weights(const Draft& draft, int colors) {
  Json weights = Json::Object();
  for (int n = 0; n < colors; ++n) weights.Set(draft.colors[n], 1.0 / colors);
  return weights;
}

Json Preferences(const Draft& draft, int colors) {
  Json preferences = Weights(draft, colors);
  for (const char* flag : {"tile_super", "horizontal", "vertical", "both", "butterfly"})
    preferences.Set(flag, false);
  return preferences;
}

void Limit(Draft& draft, const char* word, int most) {
  draft.Set(Json::Object({{"max", Json::Object({{word, most}})}}));
}

struct Climber {
  const char* word;
  const char* lairWord;
  // Of its goals: "s" makes "sall" and "sred".
  std::string prefix;
  float perMove;
};

// Lairs with a climber on each, and a goal for any colour, or for one or two.
void SettleClimbers(Draft& draft, const Climber& climber, int lairs, Json rules) {
  const int colorGoals = draft.dice.Chance(65) ? 0 : draft.dice.Between(1, 2);
  // With a goal for any colour, the lairs draw on the four sure colours at 0.25 each; with two
  // colour goals, on those two at 0.5 each. Later colours might not be in play.
  const int colors = colorGoals > 0 ? colorGoals : Draft::SURE_COLORS;
  rules.Merge(Weights(draft, colors));
  const Cells spots = draft.Spots(lairs, Claim::Top | Claim::Ground, 2, Low(draft));
  for (int n = 0; const ItemCoords cell : spots) {
    draft.Put(cell, Claim::Top | Claim::Ground,
              Json::Object(
                  {{"tile", draft.colors[n++ % colors]}, {climber.word, true}, {climber.lairWord, rules}}));
  }
  if (colorGoals == 0) draft.AskFor(climber.prefix + "all", climber.perMove);
  for (int n = 0; n < colorGoals; ++n)
    draft.AskFor(climber.prefix + draft.colors[n], climber.perMove / static_cast<float>(colorGoals));
}

}  // namespace

void Sheep(Draft& draft) {
  const auto hasRing = [&draft](ItemCoords cell) {
    return draft.IsAreaClear(cell - ItemCoords{1, 1}, {3, 3}, Claim::Top);
  };
  const int period = 4 - draft.Amount(1, 3);
  const bool turnsBack = draft.dice.Chance(40);
  // Three apart is just enough to keep the 3 by 3 areas from overlapping. hasRing could not notice
  // an overlap, as nothing is put until Spots has returned.
  for (const ItemCoords cell : draft.Spots(draft.Amount(1, 2), Claim::Fixture, 3, hasRing)) {
    // Mirrored sheep get opposite values: on a board 8 wide, columns 2 and 5 give true and false.
    // A sheep in the middle column gets false.
    const bool isLeft = cell.I < draft.Cols() / 2;
    Json turns = Json::Object({{"it1", Json::Object({{"step", period}, {"left", isLeft}})}});
    if (turnsBack) turns.Set("it2", Json::Object({{"step", period + 1}, {"left", !isLeft}}));
    // The ring claims Top without writing entries, so later recipes may still lay ground there.
    for (int n = 0; n < 9; ++n) draft.Put(cell + ItemCoords{n % 3 - 1, n / 3 - 1}, Claim::Top);
    draft.Put(cell, Claim::Fixture, Json::Object({{"sheep", turns}}));
  }
}

void Butterflies(Draft& draft) {
  const int butterflies = draft.levelNumber >= TWO_BUTTERFLIES_LEVEL && draft.dice.Chance(60) ? 2 : 1;
  const int lives = draft.Amount(3, butterflies == 1 ? 8 : 5);
  const Cells cabbages = draft.Spots(butterflies + 2, Claim::Fixture, 2, WithOpenSides(draft, 3));
  for (int n = 0; const ItemCoords cell : cabbages) {
    Json cabbage = Json::Object({{"cabbage", 2 + n}});
    // n moves on after the number is written: with one butterfly the cabbages are numbered from 2,
    // and just number 2 has lives.
    if (n++ < butterflies) cabbage.Set("lives", lives);
    draft.Put(cell, Claim::Fixture, cabbage);
  }
  draft.CountCellGoal();
}

void Crows(Draft& draft) {
  const Cells spots = draft.Spots(draft.Amount(3, 7), VISITOR, 2, WithOpenSides(draft, 3));
  // The goal is the number laid, not the number asked for, and it stays out of the adjustable
  // goals so that the two remain equal.
  draft.AskForExactly("crow", Place(draft, spots, VISITOR, Json::Object({{"crow", true}})));
}

void Cannons(Draft& draft) {
  const Json cannon = Json::Object({{"gun", draft.Amount(2, 5)}});
  Place(draft, draft.Spots(draft.Amount(1, 2), VISITOR, 3, WithOpenSides(draft, 3)), VISITOR, cannon);
  Place(draft, draft.Spots(draft.Amount(4, 8), Claim::Top, 1, WithOpenSides(draft, 3)), Claim::Top,
        Json::Object({{"worm", 1}}));
  draft.CountCellGoal();
}

void Spiders(Draft& draft) {
  const auto isAtEdge = [&draft](ItemCoords cell) { return draft.OpenSides(cell) == 3; };
  const Cells spiders = draft.Spots(draft.Amount(1, 2), Claim::Fixture, 3, isAtEdge);
  Place(draft, spiders, Claim::Fixture, Json::Object({{"spider", 1}}));
  if (draft.levelNumber < READY_NETS_LEVEL) return;
  // True from a share of 50 up, so never below a harshness of 30 and always from 70.
  const bool isWide = draft.Amount(0, 1) == 1;
  for (const ItemCoords cell : ROW_BY_ROW) {
    const auto isInWeb = [&](ItemCoords spider) {
      const ItemCoords way = cell - spider;
      // A squared distance of 2 takes in the diagonals, for eight cells around a spider; 1 leaves
      // the four beside it. The spider's own cell drops out below, because its Fixture claim
      // includes Top.
      return way.I * way.I + way.J * way.J <= (isWide ? 2 : 1);
    };
    if (draft.IsClear(cell, Claim::Top) && std::ranges::any_of(spiders, isInWeb))
      draft.Put(cell, Claim::Cover, Json::Object({{"net", true}}));
  }
}

void Bees(Draft& draft) {
  // Needs a share of 67 or more, which a harshness below 47 cannot reach. The hive's states, the
  // bees laid and the goal's rate all have to follow this one choice.
  const bool haveHelmets = draft.Amount(0, 2) == 2;
  Json hive =
      Json::Object({{"state_1", haveHelmets ? 0 : 1}, {"state_2", haveHelmets ? 1 : 0}, {"count", 0}});
  if (draft.dice.Chance(70)) {
    hive.Set("pl_moves", 2);
  } else {
    hive.Set("steep", 10);
  }
  Place(draft, draft.Spots(draft.dice.Between(1, 2), Claim::Fixture, 3, WithOpenSides(draft, 2)),
        Claim::Fixture, Json::Object({{"hive", hive}}));
  Place(draft, draft.Spots(4, Claim::Top, 2), Claim::Cover, Json::Object({{"bee", haveHelmets ? 2 : 1}}));
  Limit(draft, "max_bee", 6);
  if (draft.dice.Chance(30)) draft.Set(Json::Object({{"beeSettings", Preferences(draft, 2)}}));
  draft.AskFor("bee", haveHelmets ? 0.35f : 0.6f);
}

void Locusts(Draft& draft) {
  if (draft.dice.Chance(65)) {
    Place(draft, draft.Spots(draft.Amount(1, 2), Claim::Fixture, 3, WithOpenSides(draft, 2)), Claim::Fixture,
          Json::Object({{"hole", 1}}));
  }
  const Json locust = Json::Object({{"grig", draft.Amount(1, 2)}});
  Place(draft, draft.Spots(draft.Amount(4, 6), Claim::Top, 2), Claim::Cover, locust);
}

void Snails(Draft& draft) {
  const Json rules = Json::Object({{"steep", 24 - draft.Amount(0, 8)}, {"count", 0}});
  SettleClimbers(draft, {"snail", "nora", "s", 0.5f}, 2, rules);
  Limit(draft, "max_snail", 2);
}

void Rabbits(Draft& draft) {
  const Json rules = draft.dice.Chance(70) ? Json::Object({{"m_steep", 2}, {"m_add_steep", 2}, {"count", 0}})
                                           : Json::Object({{"is_steep", true}, {"steep", 12}, {"count", 0}});
  SettleClimbers(draft, {"rabbit", "rabbit_nora", "r", 0.6f}, draft.dice.Between(2, 3), rules);
  Limit(draft, "max_rabbit", 5);
}

void Moles(Draft& draft) {
  const Cells spots = draft.Spots(draft.dice.Between(2, 4), VISITOR, 2, WithOpenSides(draft, 3));
  const int moles = Place(draft, spots, VISITOR, Json::Object({{"mole", true}}));
  // The rate grows with the moles laid: on a level of 20 moves, two moles ask for 14 and three for
  // 21.
  draft.AskFor("mole", 0.35f * static_cast<float>(moles));
  if (!draft.dice.Chance(30)) return;
  Place(draft, draft.Spots(4, Claim::Top | Claim::Ground, 2), Claim::Top,
        Json::Object({{"mole_drop", true}}));
  Json habits = Preferences(draft, Draft::SURE_COLORS);
  draft.Set(Json::Object({{"mole", habits.Set("moves_mole", 0.5).Set("moves_mole_drop", 0.5)}}));
}

void Breakers(Draft& draft) {
  Place(draft, draft.Spots(draft.Amount(1, 2), VISITOR, 3), VISITOR, Json::Object({{"torn", true}}));
}

void Twisters(Draft& draft) {
  // Some go for the very colours that the goals ask for.
  const Json taste = draft.dice.Chance(40) ? Preferences(draft, 2) : Json::Object();
  Place(draft, draft.Spots(draft.Amount(1, 2), VISITOR, 3), VISITOR, Json::Object({{"twister", taste}}));
}

void Explosives(Draft& draft) {
  const int fuse = 16 - draft.Amount(0, 5);
  const Cells spots = draft.Spots(draft.Amount(2, 3), Claim::Top, 2, WithOpenSides(draft, 4));
  for (int n = 0; const ItemCoords cell : spots)
    draft.Put(cell, Claim::Top,
              Json::Object({{"tile", draft.colors[n++ % Draft::SURE_COLORS]}, {"bomb", fuse}}));
  if (!draft.dice.Chance(60)) return;
  // The last sure colour is one that AskForChips does not name, as it stops at the third.
  const std::string word = "b" + draft.colors[Draft::SURE_COLORS - 1];
  const Json one = Json::Object({{word, 1}});
  draft.Set(Json::Object({{"factor", one}, {"max", one}, {"bombs", Json::Object({{word, fuse + 2}})}}));
}

void RedBugs(Draft& draft) {
  // Harshness raises the fewest cells allowed, from 8 to 14; the most stays at 22.
  for (const Mark& mark : draft.Pattern(Claim::Top, draft.Amount(8, 14), 22, WithOpenSides(draft, 2)))
    draft.Put(mark.cell, Claim::Top, Json::Object({{"worm", 2}}));
  draft.CountCellGoal();
}

}  // namespace bw::Recipes
