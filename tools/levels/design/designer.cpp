/*
 * Turns a request into a candidate level. Design settles the season's theme and the mechanics,
 * then tries one board after another: it draws a shape, sets the fields that recipes read from the
 * Draft, and hands over to Compose, which lays the mechanics and adds colours and chip goals. A
 * Misfit thrown on the way discards the draft and moves on to the next board. The rolls are seeded
 * by seed, level and attempt, so a request repeats its candidate as long as the order of draws is
 * kept.
 */
#include "levels/design/designer.h"

#include <algorithm>

#include "base/text.h"
#include "levels/design/curriculum.h"
#include "levels/design/draft.h"
#include "levels/design/mechanics.h"
#include "levels/design/recipes.h"
#include "levels/level_numbers.h"

namespace bw {
namespace {

constexpr int ATTEMPTS_PER_MIX = 8;
constexpr int BOARDS_PER_ATTEMPT = 30;
constexpr int MOST_GOALS = 3;
constexpr int FEWEST_FREE_CHIPS = 26;
// Each level draws its shape from one of this many hands, and its neighbours from the others.
constexpr int SHAPE_HANDS = 3;

// Room in which matches can be made from the first move on, whatever happens to the rest.
bool HasFreePatch(const Draft& draft) {
  return std::ranges::any_of(ROW_BY_ROW, [&draft](ItemCoords corner) {
    return draft.IsAreaClear(corner, {3, 3}, Claim::Stuck) ||
           draft.IsAreaClear(corner, {5, 2}, Claim::Stuck) || draft.IsAreaClear(corner, {2, 5}, Claim::Stuck);
  });
}

// The fewer chips there are to move, the fewer colours they can bear.
int CountColors(Draft& draft, const Mechanics& mechanics, int lean) {
  // Averages the chips free now with the cells that can ever match, so a cover costs half a cell:
  // 40 and 56 give 48.
  const int room = (draft.CountClear(Claim::Stuck) + draft.CountClear(Claim::NoChip)) / 2;
  const bool needsLuck = AnyHas(mechanics, Mechanic::Tough | Mechanic::Deadly | Mechanic::Sinks);
  // Each step of lean below 0 adds 3 to the room needed for a fifth colour. With a tough mechanic,
  // a room of 48 gets five colours at lean 0 (48 against 46) and four at -1 (against 49).
  if (room < (needsLuck ? 46 : 40) - 3 * std::min(lean, 0)) return 4;
  return room >= 50 && !needsLuck && lean >= 0 && draft.dice.Chance(20) ? 6 : 5;
}

void AskForChips(Draft& draft, int colorsInPlay, int lean) {
  const int goals = draft.CountGoals();
  const bool isWanted = goals == 0 || lean > 0 || draft.dice.Chance(goals == 1 ? 45 : 15);
  if (!isWanted || goals == MOST_GOALS) return;
  const float perMove = colorsInPlay == 4 ? 3.5f : colorsInPlay == 5 ? 1.8f : 1.2f;
  if (draft.dice.Chance(8)) return draft.AskFor("allcolor", perMove * 4);
  const int count = goals == 0 ? draft.dice.Between(2, 3) : draft.dice.Between(1, MOST_GOALS - goals);
  for (int n = 0; n < count; ++n) draft.AskFor(draft.colors[n], perMove);
}

Candidate Compose(Draft& draft, const Mechanics& mechanics, int lean) {
  for (const Mechanic* mechanic : mechanics) mechanic->lay(draft);
  if (draft.dice.Chance(AnyHas(mechanics, Mechanic::Tough) ? 60 : 8)) Recipes::Supertiles(draft);
  if (draft.CountGoals() > MOST_GOALS || draft.CountClear(Claim::Stuck) < FEWEST_FREE_CHIPS ||
      !HasFreePatch(draft))
    throw Misfit{};
  // Colours come after the laying, since they depend on the room left, and before the chip goals,
  // whose rates depend on them.
  const int colors = CountColors(draft, mechanics, lean);
  AskForChips(draft, colors, lean);
  return {draft.ToJson(colors), draft.AdjustableGoals(), draft.length};
}

// The season's five favourites in any order, with a guest among them now and then.
std::vector<std::string> ChooseColors(const Theme& theme, Dice& dice) {
  std::vector<std::string> colors = theme.colors;
  if (dice.Chance(40)) std::swap(colors[4], colors[dice.Between(5, 6)]);
  std::span favourites(colors.data(), 5);
  dice.Shuffle(favourites);
  return colors;
}

}  // namespace

Designer::Designer(std::vector<Stencil> shapes, std::vector<Stencil> patterns, uint64_t seed)
    : _shapes(std::move(shapes)), _patterns(std::move(patterns)), _seed(seed) {}

std::optional<Candidate> Designer::Design(const Request& request) const {
  const auto level = static_cast<uint64_t>(request.level);
  const auto attempt = static_cast<uint64_t>(request.attempt);
  const Theme theme = ThemeOfSeason(SeasonOf(request.level), _seed);
  // Attempts 0 to 7 share this seed and so their mechanics; 8 to 15 get another draw.
  Dice mixDice(MixSeeds({_seed, level, attempt / ATTEMPTS_PER_MIX}));
  const Mechanics mechanics = ChooseMechanics(request.level, theme, mixDice);

  // The extra part keeps this stream apart from mixDice, which would otherwise have the same seed
  // at attempt 0.
  Dice dice(MixSeeds({_seed, level, attempt, 0}));
  const int place = PlaceOnMap(request.level);
  const int difficulty = RoundToInt(100 * (1 - TargetWinRate(request.level)));
  const int crowding = 10 * static_cast<int>(mechanics.size());
  for (int board = 0; board < BOARDS_PER_ATTEMPT; ++board) {
    const int hand = request.level % SHAPE_HANDS;
    // Picks among the indices that leave the remainder `hand`: of 10 shapes, hand 1 chooses from
    // 1, 4 and 7. There must be at least three shapes.
    const int shape =
        hand + SHAPE_HANDS * dice.Between(0, (static_cast<int>(_shapes.size()) - 1 - hand) / SHAPE_HANDS);
    Draft draft(_shapes[shape], _patterns, dice);
    draft.levelNumber = place;
    // At a target win rate of 0.40, place 300, two mechanics and no lean, this is 15 + 60 + 6 - 20
    // = 61.
    draft.harshness =
        std::clamp(15 + difficulty + std::min(place / 50, 15) - crowding + 20 * request.lean, 0, 100);
    draft.length = dice.Between(16, place < 100 ? 22 : 28);
    draft.colors = ChooseColors(theme, dice);
    try {
      return Compose(draft, mechanics, request.lean);
    } catch (const Misfit&) {
      // Another board may have room.
    }
  }
  return std::nullopt;
}

}  // namespace bw
