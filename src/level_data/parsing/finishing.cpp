/*
 * Completes a level after its grid has been read, since both steps look at the cells as a whole.
 * One adds the goals that follow from items on the field to the written counts. The other looks at
 * neighbouring creek cells and swaps straight pieces for corners where the water turns.
 */
#include "level_data/parsing/finishing.h"

#include <limits>

#include "level_data/season_level.h"

namespace bw::SeasonReading {
namespace {

// Yields None for an entry that sets no goal. A package counts at grade 1 or 2 only, each grade
// towards its own goal.
TaskType GoalOf(ItemDataType type, const ValueDictionary& values) {
  // By BottomItemType.
  static constexpr TaskType BOTTOM_GOALS[] = {TaskType::BottomItem, TaskType::Manure, TaskType::Glove,
                                              TaskType::Hose, TaskType::Bailer};
  switch (type) {
    case ItemDataType::BottomItem:
      // The enumerator's value is the index, so the table's order and length must follow
      // BottomItemType.
      return BOTTOM_GOALS[static_cast<int>(values.Get<BottomItemValue>().type)];
    case ItemDataType::BackItem:
      return TaskType::BackItem;
    case ItemDataType::CabbageButterfly:
      return TaskType::CabbageButterfly;
    case ItemDataType::Crop:
      return TaskType::Crop;
    case ItemDataType::Package: {
      const int grade = values.Get<GradeValue>().grade;
      return grade == 1 ? TaskType::UpperItem1 : grade == 2 ? TaskType::UpperItem2 : TaskType::None;
    }
    default:
      return TaskType::None;
  }
}

struct Bend {
  CreekDirection flow;
  CreekDirection inflow;  // Of the side neighbour that feeds the cell.
  CreekTile corner;
};

// For each flow the first row that fits wins.
constexpr Bend BENDS[] = {
    {CreekDirection::Up, CreekDirection::Right, CreekTile::DownRight},
    {CreekDirection::Up, CreekDirection::Left, CreekTile::DownLeft},
    {CreekDirection::Down, CreekDirection::Right, CreekTile::UpRight},
    {CreekDirection::Down, CreekDirection::Left, CreekTile::UpLeft},
    {CreekDirection::Left, CreekDirection::Down, CreekTile::DownRight},
    {CreekDirection::Left, CreekDirection::Up, CreekTile::UpRight},
    {CreekDirection::Right, CreekDirection::Down, CreekTile::DownLeft},
    {CreekDirection::Right, CreekDirection::Up, CreekTile::UpLeft},
};

// The neighbour that water flowing this way would come from, if it is part of the same creek.
std::optional<CreekValue> Upstream(const SeasonLevel& level, int col, int row, int group,
                                   CreekDirection flow) {
  // Steps against the flow. Water flowing Up into (2,3) comes from (2,4), and water flowing Left
  // comes from (3,3). On the border this leaves the grid, for instance to column -1, so
  // GetItemValue must accept such positions.
  col += (flow == CreekDirection::Left) - (flow == CreekDirection::Right);
  row += (flow == CreekDirection::Up) - (flow == CreekDirection::Down);
  const auto creek = level.GetItemValue<CreekValue>(ItemDataType::Creek, col, row);
  return creek && creek->group == group ? creek : std::nullopt;
}

void BendCell(SeasonLevel& level, int col, int row) {
  auto creek = level.GetItemValue<CreekValue>(ItemDataType::Creek, col, row);
  // A cell of the same group straight behind settles it, whichever way that cell flows: the piece
  // stays straight.
  if (!creek || Upstream(level, col, row, creek->group, creek->direction)) return;
  for (const Bend& bend : BENDS) {
    if (bend.flow != creek->direction) continue;
    const auto side = Upstream(level, col, row, creek->group, bend.inflow);
    // A side neighbour counts only if it flows towards this cell; one that merely runs past
    // doesn't bend it.
    if (!side || side->direction != bend.inflow) continue;
    // Only the tile changes. Upstream and the test above use group and direction, so the order in
    // which cells are visited doesn't matter.
    creek->tile = bend.corner;
    level.SetItemValue(*creek, ItemDataType::Creek, col, row);
    return;
  }
}

}  // namespace

// Adds to what is there, so it must run once per level. A written goal of 3 with two matching
// cells becomes 5; a second run would make it 7.
void AddGoalsFromCells(SeasonLevel& level) {
  for (const LevelItemsCol& column : level.items) {
    for (const ItemData& cell : column.items) {
      for (const auto& [type, values] : cell) {
        const TaskType goal = GoalOf(type, values);
        // A count that the file has already put at the top of the range stays there rather than wrap around.
        if (goal != TaskType::None && level.tasks[goal] < std::numeric_limits<int>::max())
          ++level.tasks[goal];
      }
    }
  }
}

void BendCreeks(SeasonLevel& level) {
  for (int col = 0; col < level.cols; ++col) {
    for (int row = 0; row < level.rows; ++row) BendCell(level, col, row);
  }
}

}  // namespace bw::SeasonReading
