/*
 * Turns the live field into a FieldView, the weighted picture from which the bot judges swaps.
 * Observer goes over the board cell by cell, giving each item its worth from its kind, its cover
 * and the goals still open, and each cell the worth of its ground. A second pass then spreads a
 * little of the high worths to the cells around and below them. The board and tasks are only read,
 * and the view keeps no reference to them.
 */
#include "harness/bot/field_view.h"

#include <algorithm>

#include "field/field_controller.h"
#include "field/item_kinds.h"
#include "field/items/movers/cabbage.h"
#include "field/items/movers/crow.h"
#include "field/items/tile.h"
#include "level/task_controller.h"

namespace bw {
namespace {

// The scale on which everything here is weighed, where 1 is a chip of a wanted colour. Only the
// proportions matter to the choice of a swap, so a change to one shifts the bot's taste against
// all the others.
constexpr float ANY_CHIP = 0.1f;
constexpr float COVER = 0.9f;
constexpr float GROUND = 2.5f;
constexpr float TARGET = 4;
// A target's share that goes to the cells around it: when nothing reaches it, that is where to play.
constexpr float PULL = 0.04f;

// Relies on both enums listing the colours in the same order: the colour's distance from TileRed
// is added to the red goal. The colour must be a tile colour.
TaskType GoalOfColor(TaskType redGoal, ItemType color) {
  return static_cast<TaskType>(static_cast<int>(redGoal) + static_cast<int>(color) -
                               static_cast<int>(ItemType::TileRed));
}

class Observer {
 public:
  explicit Observer(const FieldController& field) : _board(field.GetBoard()), _tasks(*field.TaskController) {}

  FieldView Look() const {
    FieldView view;
    for (const ItemCoords cell : COLUMN_BY_COLUMN) {
      BaseItem* item = _board.Main(cell);
      if (!item) continue;
      view.items[cell] = See(*item);
      view.ground[cell] = Ground(cell);
      // Whatever lies on a target is in the way of it.
      if (view.ground[cell] > 0 && !view.items[cell].yields) {
        view.items[cell].hit *= 2;
        view.items[cell].beside *= 2;
      }
    }
    // Has to follow the loop. The doubling above asks whether the cell itself has a slab or a bed,
    // which the pull would blur, and the pull needs the finished hits.
    AddPull(view);
    // On the last move there is no time left to use one.
    view.supertile = _tasks.GetCurrentMoves() <= 1 ? 0 : Wants(TaskType::Acorn) ? 5 : 3;
    return view;
  }

 private:
  bool Wants(TaskType goal) const { return _tasks.GetTaskCount(goal) > 0; }
  float IfWanted(TaskType goal, float worth) const { return Wants(goal) ? worth : 0; }

  float Ground(ItemCoords cell) const {
    return (_board.Holds(cell, ItemType::BackItem, ItemLayerType::Back) ? GROUND : 0) +
           (_board.Substrate(cell) ? IfWanted(TaskType::Crop, GROUND) : 0);
  }

  // An opaque cover is dealt with first, so that nothing of the item beneath gets into the view.
  ItemView See(BaseItem& item) const {
    const CoveredItem* covered = item.AsCovered();
    if (covered && covered->IsUnderOpaqueBlock()) return SeeOpaqueCover(*covered);
    ItemView view = item.AsTile() ? SeeTile(*item.AsTile()) : SeeOther(item);
    if (!covered) return view;
    view.isMovable = covered->CanFall();
    if (view.isMovable) return view;
    const float bee = covered->HasCover(Cover::Bee) ? IfWanted(TaskType::Bee, TARGET) : 0;
    // A pinned item keeps its colour, as it can still match in place, but loses its figure, yields
    // and lowered: the hit is spent on the cover. A wanted chip worth 1.1 becomes 0.9 + 0.55 =
    // 1.45, or 5.45 with a wanted bee.
    return {.color = view.color, .hit = COVER + bee + view.hit / 2};
  }

  ItemView SeeOpaqueCover(const CoveredItem& item) const {
    float worth = item.IsOnSpread() ? 1.5f * COVER : COVER;
    // A root overrides the spread. Fully damaged it is worth nothing more; otherwise 0.9, or 3.4
    // while roots are a goal.
    if (item.IsOnRoot()) worth = item.IsRootFullDamaged() ? 0 : COVER + IfWanted(TaskType::Root, GROUND);
    return {.hit = worth, .beside = worth};
  }

  ItemView SeeTile(const Tile& tile) const {
    ItemView view{.figure = tile.GetSuperType(), .yields = true, .hit = ANY_CHIP};
    if (!IsTileType(tile.Type)) return view;
    view.color = tile.Type;
    if (tile.IsExplosive()) {
      // Grows steeply as the steps shrink: 2 at 24 steps, 9 at 3.
      view.hit = 1 + 24 / static_cast<float>(tile.GetExplosiveSteps());
    } else if (tile.IsTileSnail()) {
      // With no tile above it the danger is 16, so a hit is worth 20 and each cell down 4. With
      // seven tiles above, these are 6 and 0.5.
      const float danger = 16 / static_cast<float>(1 + RoomAbove(tile.Coords));
      view.hit = TARGET + danger;
      view.lowered = danger / 4;
    } else if (tile.IsTileRabbit()) {
      const bool counts = Wants(TaskType::RabbitAll) || Wants(GoalOfColor(TaskType::RabbitRed, tile.Type));
      view.hit += counts ? TARGET : 0;
      view.lowered = counts ? 0.3f : 0;
    } else {
      view.hit += IfWanted(GoalOfColor(TaskType::TileRed, tile.Type), 1) + IfWanted(TaskType::AnyColor, 0.5f);
    }
    // Added after the branches, since two of them assign the hit outright.
    if (tile.IsWithWorm()) view.hit += IfWanted(TaskType::UpperItem1, TARGET);
    if (tile.IsWithRedBug()) view.hit += IfWanted(TaskType::UpperItem2, TARGET);
    return view;
  }

  ItemView SeeOther(const BaseItem& item) const {
    const auto nextTo = [](float worth) { return ItemView{.hit = worth, .beside = worth}; };
    // Hitting it gains nothing; it only has to be brought down.
    if (IsBottomItemType(item.Type)) return {.lowered = 1.5f};
    switch (item.Type) {
      // Worth something to a blast alone: beside stays 0, while the next kind also answers to a
      // match next to it.
      case ItemType::Acorn:
        return {.endsLines = true, .yields = true, .hit = COVER + IfWanted(TaskType::Acorn, 2 * TARGET)};
      case ItemType::Acorn2: {
        const float worth = COVER / 2 + IfWanted(TaskType::Acorn2, GROUND);
        return {.yields = true, .hit = worth, .beside = worth};
      }
      case ItemType::Bush:
        return {.endsLines = true, .hit = 2 * COVER};
      case ItemType::Rock:
        return {.endsLines = true};
      case ItemType::Mole:
        return nextTo(IfWanted(TaskType::Mole, TARGET));
      case ItemType::Cannon:
        return nextTo(1.5f * TARGET);
      case ItemType::Crow:
        return nextTo(dynamic_cast<const Crow&>(item).IsStunned() ? 2 * TARGET : GROUND);
      case ItemType::Cabbage:
        return nextTo(dynamic_cast<const Cabbage&>(item).ContainsButterfly() ? 1.5f * TARGET : 0);
      default:
        return {};
    }
  }

  int RoomAbove(ItemCoords cell) const {
    int room = 0;
    for (int row = 0; row < cell.J; ++row) room += _board.Get<Tile>({cell.I, row}) != nullptr;
    return room;
  }

  // Clearing a cell brings new chips to every cell above it.
  static void AddPull(FieldView& view) {
    // A copy, so that the pull given to one cell isn't passed on again when the loop reaches that
    // cell.
    const CellGrid<float> ground = view.ground;
    for (const ItemCoords cell : COLUMN_BY_COLUMN) {
      // The 1.5 taken off keeps common chips from pulling: a wanted one at 1.1 gives 0, a wanted
      // rabbit at 4.1 gives 2.6.
      const float worth = ground[cell] + std::max(view.items[cell].hit - 1.5f, 0.0f);
      if (worth == 0) continue;
      for (int column = std::max(cell.I - 1, 0); column <= std::min(cell.I + 1, FIELD_SIZE - 1); ++column) {
        // Ground of 2.5 gives 0.1 to each cell of the 3x3 block around it, and 0.05 to those
        // further down the three columns.
        for (int row = std::max(cell.J - 1, 0); row < FIELD_SIZE; ++row)
          view.ground[{column, row}] += worth * (row <= cell.J + 1 ? PULL : PULL / 2);
      }
    }
  }

  const Board& _board;
  const TaskController& _tasks;
};

}  // namespace

FieldView LookAt(const FieldController& field) {
  return Observer(field).Look();
}

}  // namespace bw
