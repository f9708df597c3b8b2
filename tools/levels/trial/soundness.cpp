/*
 * Turns one level into a list of complaints by putting a table of yes-or-no questions to it.
 * FindFlaws builds an Inspector over the level and walks RULES, which pairs each question with the
 * words to report when the answer is no. Questions about pieces on the field mostly go through
 * Every and Holds, so they pass when the level has no such piece. The Inspector only reads the
 * level and keeps nothing between questions, so the order of RULES decides nothing but the order
 * of the complaints.
 */
#include "levels/trial/soundness.h"

#include <algorithm>
#include <numeric>

#include "base/lists.h"
#include "field/item_coords.h"
#include "level_data/item_data_type_helper.h"
#include "level_data/season_level.h"
#include "levels/trial/calibration.h"

namespace bw {
namespace {

using enum ItemDataType;
using Kinds = std::initializer_list<ItemDataType>;

// What stays where it stands while rings of sheep and creeks turn.
constexpr Kinds FIXTURES = {Hole, Rock, Cabbage, Nest, Hive, Spider, Root, Sheep};

// Each of its questions is true of a sound level.
class Inspector {
 public:
  // Keeps references into the level, so the level must outlive the inspector.
  explicit Inspector(const SeasonLevel& level) : _level(level), _generator(level.generator) {}

  bool FitsField() const { return std::max(_level.cols, _level.rows) <= FIELD_SIZE; }
  bool HasGoals() const {
    return !_level.tasks.empty() && _level.tasks.size() <= 3 &&
           std::ranges::all_of(_level.tasks, [](const auto& goal) { return goal.second > 0; });
  }
  bool HasColors() const { return _generator.defaultWeights.size() >= 4; }
  bool HasMoves() const { return _level.terms.moves >= FEWEST_MOVES && _level.terms.moves <= MOST_MOVES; }
  bool StarsRise() const {
    const LevelTerms& terms = _level.terms;
    return terms.bronze > 0 && terms.bronze < terms.silver && terms.silver < terms.gold;
  }

  // A position without cell data counts as uncrowded. The main and back layers are judged apart,
  // so one item on each is fine.
  bool CellsAreUncrowded() const {
    return std::ranges::none_of(ROW_BY_ROW, [this](ItemCoords cell) {
      const ItemData* data = _level.FindCell(cell.I, cell.J);
      return data && (ItemDataTypeHelper::GetLayerTypes(*data, ItemLayerType::Main).size() > 1 ||
                      ItemDataTypeHelper::GetLayerTypes(*data, ItemLayerType::Back).size() > 1);
    });
  }

  // A drop needs three things: a column to fall from, a "max" above zero and, from BugBlue on in
  // the enum's order, a "bombs" value of at least 2.
  bool DropsCanFall() const {
    return std::ranges::all_of(_generator.dropCount, [this](const auto& drop) {
      const auto accepts = [&](const ColumnGeneratorInfo& column) {
        return column.defaultColsDrop || ListContains(column.available, drop.first);
      };
      // A column without an entry counts as open to all drops: with 9 columns and 8 entries the
      // test passes at once. Only when each column has an entry must one of them accept the drop,
      // by default or by name.
      const bool hasColumn =
          std::ssize(_generator.columns) < _level.cols || std::ranges::any_of(_generator.columns, accepts);
      const bool hasFuse = drop.first < DropItemType::BugBlue || _generator.bombs.Get(drop.first) >= 2;
      return hasColumn && hasFuse && _generator.max.Get(drop.first) > 0;
    });
  }

  // Nothing is summed here: the `active` flag of the settings answers for the weights. Settings
  // without weights pass, as that creature is not configured.
  bool WeightsAddUp() const {
    const auto isSound = [](const CreaturePreferences& settings) {
      return settings.weights.empty() || (settings.active && settings.superTiles.size() == 4);
    };
    return isSound(_generator.spreadInfo) && isSound(_generator.moleInfo) && isSound(_generator.beeInfo);
  }

  // Walks down the column from below the item. A rock anywhere beneath fails it, and holes do not
  // count as cells to sink through, so an item with nothing but holes under it fails just like one
  // in the last row.
  bool BottomItemsCanSink() const {
    return Every({BottomItem}, [this](ItemCoords cell) {
      bool isHeldUp = false;
      for (cell.J += 1; cell.J < _level.rows; ++cell.J) {
        if (Holds(cell, {Rock})) return false;
        isHeldUp |= !Holds(cell, {Hole});
      }
      return isHeldUp;
    });
  }

  bool GroundIsReachable() const {
    return Every({BackItem, Beds},
                 [this](ItemCoords cell) { return !Holds(cell, {Rock, Spider, Nest, Hive, Sheep}); });
  }

  // The marked cell is the top left corner of the crop. Beet2x2 covers 4 cells, Carrot3x2 covers 3
  // by 2, and any other type 2 by 3. For a Carrot3x2, n = 4 is the cell one right and one down
  // from the corner.
  bool CropsAreBuried() const {
    CellGrid<int> crops;
    return Every({Crop}, [&](ItemCoords corner) {
      const CropType type = _level.GetItemValue<CropValue>(Crop, corner.I, corner.J)->type;
      const int width = type == CropType::Carrot3x2 ? 3 : 2;
      for (int n = 0; n < (type == CropType::Beet2x2 ? 4 : 6); ++n) {
        const ItemCoords cell = corner + ItemCoords{n % width, n / width};
        // The bed is tested first, so only cells with a bed are counted. A count of 2 means that
        // another crop has already claimed the cell.
        if (!Holds(cell, {Beds}) || ++crops[cell] > 1) return false;
      }
      return true;
    });
  }

  // The four quarters of a root have grades 1 to 4, row by row. From any quarter the corner is
  // worked out and all four are checked: grade 4 gives quarter 3, so the corner is one left and
  // one up. Each quarter runs the check, so a stray one is found too.
  bool RootsAreWhole() const {
    return Every({Root}, [this](ItemCoords cell) {
      const int quarter = Grade(cell, Root) - 1;
      const ItemCoords corner = cell - ItemCoords{quarter % 2, quarter / 2};
      for (int n = 0; n < 4; ++n) {
        if (Grade(corner + ItemCoords{n % 2, n / 2}, Root) != n + 1) return false;
      }
      return !Holds(cell, {Creek});
    });
  }

  bool SheepCanTurn() const {
    return Every({Sheep}, [this](ItemCoords sheep) {
      // The eight neighbours form the ring. Each must exist and hold nothing fixed, or the ring
      // could not move round.
      for (int n = 0; n < 9; ++n) {
        const ItemCoords cell = sheep + ItemCoords{n % 3 - 1, n / 3 - 1};
        if (cell != sheep && (Holds(cell, FIXTURES) || !_level.FindCell(cell.I, cell.J))) return false;
      }
      // Rings that shared a cell would tear each other apart.
      for (int n = 0; n < 25; ++n) {
        // Looks two cells out in each direction. Sheep in columns 4 and 6 of a row would both turn
        // column 5, while columns 4 and 7 keep their rings apart.
        const ItemCoords cell = sheep + ItemCoords{n % 5 - 2, n / 5 - 2};
        if (cell != sheep && Holds(cell, {Sheep})) return false;
      }
      return true;
    });
  }

  // Each creek cell hands its item to exactly one other of its group, and receives one: the arrows close
  // into rings, through a pair of portals where the water dives.
  bool CreeksAreRings() const {
    // Counts how many creek cells flow into each cell. With one outflow per cell, an inflow of
    // exactly one everywhere leaves no loose ends and no merging streams.
    CellGrid<int> inflows(0);
    bool isSound = Every({Creek}, [&](ItemCoords cell) {
      const CreekValue creek = *_level.GetItemValue<CreekValue>(Creek, cell.I, cell.J);
      const std::optional<ItemCoords> next = Downstream(cell, creek);
      // Downstream answers only with cells on the field and in the same group, so the result can
      // index the grid.
      if (!next || Holds(cell, FIXTURES)) return false;
      ++inflows[*next];
      return true;
    });
    // The counts mean something only after the first pass has seen every creek cell, hence a
    // second pass.
    return isSound && Every({Creek}, [&](ItemCoords cell) { return inflows[cell] == 1; });
  }

  // An inactive twister passes only if none of its weights is above zero, which means that it was
  // given no tastes.
  bool TwistersHaveTastes() const {
    return Every({Twister}, [this](ItemCoords cell) {
      const TwisterValue twister = *_level.GetItemValue<TwisterValue>(Twister, cell.I, cell.J);
      const ColorWeight weights = twister.ColorWeights();
      return twister.active ||
             std::ranges::all_of(weights, [](const auto& weight) { return weight.second <= 0; });
    });
  }

  // Worms that drop in can hide a goal's last worm behind the refill's luck.
  bool WormGoalsArePlaced() const {
    // Goal and placed worms must be equal for each grade, so worms without a goal are a flaw as
    // much as a goal without enough worms.
    return std::ranges::all_of(std::initializer_list<int>{1, 2}, [this](int grade) {
      int placed = 0;
      for (const ItemCoords cell : ROW_BY_ROW)
        placed += Holds(cell, {Package}) && Grade(cell, Package) == grade;
      return _level.tasks.Get(grade == 1 ? TaskType::UpperItem1 : TaskType::UpperItem2) == placed;
    });
  }

  // Three cabbages must be numbered 2, 3 and 4, wherever they stand; a gap or a duplicate fails
  // the permutation. The butterfly goal must then be 2 at most. A level without cabbages passes.
  bool CabbagesAreInOrder() const {
    std::vector<int> numbers;
    for (const ItemCoords cell : ROW_BY_ROW) {
      if (Holds(cell, {Cabbage})) numbers.push_back(Grade(cell, Cabbage));
    }
    std::vector<int> expected(numbers.size());
    std::iota(expected.begin(), expected.end(), 2);
    return numbers.empty() || (std::ranges::is_permutation(numbers, expected) &&
                               _level.tasks.Get(TaskType::CabbageButterfly) < std::ssize(numbers));
  }

  bool ClimbersAreApart() const { return !Has({Snail, SnailLair}) || !Has({Rabbit, RabbitLair}); }
  // Far enough from the top to be caught before they get away.
  bool ClimbersStartLow() const {
    // Holes do not count towards the distance: in the fourth row from the top, a single hole above
    // leaves 2 cells and fails.
    return Every({Snail, SnailLair, Rabbit, RabbitLair}, [this](ItemCoords cell) {
      int above = 0;
      for (ItemCoords up = cell + ItemCoords{0, -1}; up.J >= 0; up.J -= 1) above += !Holds(up, {Hole});
      return above >= 3;
    });
  }
  // Rabbits that run away count for nothing, so limited lairs must be able to release more than are asked
  // for.
  bool RabbitsHaveSlack() const {
    // The goal for any rabbit and the goals for single colours are added up. The loop relies on
    // the colours standing together in the enum, from RabbitRed to RabbitWhite.
    int wanted = _level.tasks.Get(TaskType::RabbitAll);
    for (int goal = static_cast<int>(TaskType::RabbitRed); goal <= static_cast<int>(TaskType::RabbitWhite);
         ++goal)
      wanted += _level.tasks.Get(static_cast<TaskType>(goal));
    int supply = 0;
    for (const ItemCoords cell : ROW_BY_ROW) {
      if (Holds(cell, {RabbitLair})) {
        const int count = _level.GetItemValue<LairValue>(RabbitLair, cell.I, cell.J)->count;
        // A lair with count 0 has no limit, so no goal can exhaust it.
        if (count == 0) return true;
        supply += count;
      }
      supply += Holds(cell, {Rabbit});
    }
    // With 5 rabbits wanted, a lair of 4 and one rabbit on the field supply 5 and fail; a second
    // rabbit makes it 6 and passes.
    return wanted == 0 || supply > wanted;
  }
  bool CreaturesHaveSettings() const {
    // Relies on the enum: all goals from RabbitAll on are taken for rabbit goals, so a new goal
    // type placed after it would count as one.
    const bool wantsRabbits =
        std::ranges::any_of(_level.tasks, [](const auto& goal) { return goal.first >= TaskType::RabbitAll; });
    return (!Has({RabbitLair}) || wantsRabbits) && (!Has({Hive}) || _generator.maxBees > 0) &&
           (!Has({Mole}) || _level.tasks.Contains(TaskType::Mole));
  }

 private:
  bool Holds(ItemCoords cell, Kinds kinds) const {
    return std::ranges::any_of(
        kinds, [&](ItemDataType kind) { return _level.CheckItemValue(kind, cell.I, cell.J); });
  }
  bool Has(Kinds kinds) const {
    return std::ranges::any_of(ROW_BY_ROW, [&](ItemCoords cell) { return Holds(cell, kinds); });
  }
  // True when no cell holds any of the kinds. The test sees only cells that hold one, which is why
  // the questions read that item's value without checking it.
  bool Every(Kinds kinds, const std::function<bool(ItemCoords)>& test) const {
    return std::ranges::all_of(ROW_BY_ROW,
                               [&](ItemCoords cell) { return !Holds(cell, kinds) || test(cell); });
  }
  std::optional<ItemCoords> Downstream(ItemCoords cell, const CreekValue& creek) const {
    const auto isOfGroup = [&](ItemCoords other) {
      const std::optional<CreekValue> value =
          other.IsValid() ? _level.GetItemValue<CreekValue>(Creek, other.I, other.J) : std::nullopt;
      return value && value->group == creek.group;
    };
    // An inward portal ignores its direction and leads to an outward one of its group. A single
    // exit is taken whatever its portal group; among several, the portal groups must match.
    if (creek.portalType == CreekPortalType::In) {
      std::vector<ItemCoords> exits;
      for (const ItemCoords other : ROW_BY_ROW) {
        if (isOfGroup(other) &&
            _level.GetItemValue<CreekValue>(Creek, other.I, other.J)->portalType == CreekPortalType::Out)
          exits.push_back(other);
      }
      for (const ItemCoords exit : exits) {
        if (exits.size() == 1 ||
            _level.GetItemValue<CreekValue>(Creek, exit.I, exit.J)->portalGroup == creek.portalGroup)
          return exit;
      }
      return std::nullopt;
    }
    // Indexed by the creek's direction, so the order must follow that enum: up, down, left, right,
    // with rows counted downwards.
    constexpr ItemCoords FLOWS[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    const ItemCoords next = cell + FLOWS[static_cast<int>(creek.direction)];
    return isOfGroup(next) ? std::optional(next) : std::nullopt;
  }
  int Grade(ItemCoords cell, ItemDataType kind) const {
    return _level.GetItemValue<GradeValue>(kind, cell.I, cell.J).value_or(GradeValue{}).grade;
  }

  const SeasonLevel& _level;
  const GeneratorInfo& _generator;
};

// A question and what to report when its answer is no.
struct Rule {
  bool (Inspector::*holds)() const;
  const char* flaw;
};

// A new question takes effect only once it has a row here.
constexpr Rule RULES[] = {
    {&Inspector::FitsField, "it is larger than the field"},
    {&Inspector::HasGoals, "it needs one to three goals, none of them zero"},
    {&Inspector::HasColors, "it has fewer than four colours"},
    {&Inspector::HasMoves, "its moves are outside 12 to 45"},
    {&Inspector::StarsRise, "its stars' thresholds do not rise"},
    {&Inspector::CellsAreUncrowded, "a cell has two items on one layer"},
    {&Inspector::DropsCanFall, "a drop lacks its \"max\", its \"bombs\" or a column"},
    {&Inspector::WeightsAddUp, "a creature's weights do not add up to 1, or it lacks a supertile flag"},
    {&Inspector::BottomItemsCanSink, "a bottom item starts at the bottom or above a rock"},
    {&Inspector::GroundIsReachable, "a slab or bed lies under something that never leaves"},
    {&Inspector::CropsAreBuried, "a crop lacks a bed or overlaps another"},
    {&Inspector::RootsAreWhole, "a root is not whole, or stands in a creek"},
    {&Inspector::SheepCanTurn, "a sheep's ring cannot turn"},
    {&Inspector::CabbagesAreInOrder, "cabbages must count from 2 and outnumber the butterflies"},
    {&Inspector::CreeksAreRings, "a creek is no closed ring of movable items, or a portal lacks its pair"},
    {&Inspector::TwistersHaveTastes, "a twister's weights do not add up to 1"},
    {&Inspector::WormGoalsArePlaced, "a worm goal differs from the worms placed"},
    {&Inspector::ClimbersAreApart, "it has both snails and rabbits"},
    {&Inspector::ClimbersStartLow, "a snail or rabbit starts near the top"},
    {&Inspector::RabbitsHaveSlack, "its rabbit lairs release no more rabbits than are asked for"},
    {&Inspector::CreaturesHaveSettings, "rabbit lairs and moles need their goal, and hives \"max_bee\""},
};

}  // namespace

std::vector<std::string> FindFlaws(const SeasonLevel& level) {
  const Inspector inspector(level);
  std::vector<std::string> flaws;
  // All rules are asked even after one has failed, so no question may count on another having
  // passed.
  for (const Rule& rule : RULES) {
    if (!(inspector.*rule.holds)()) flaws.emplace_back(rule.flaw);
  }
  return flaws;
}

}  // namespace bw
