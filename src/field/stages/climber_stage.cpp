/*
 * Finds the climbing tiles, tells which have reached the top of their column, and trades climbers
 * with items above them. Derived stages decide what a climber is, what it may trade with and how
 * the swap sounds. Climbing changes the board at once and plans the pictures' moves, which the
 * caller still has to run.
 */
#include "field/stages/climber_stage.h"

#include "app/sound/sound_manager.h"
#include "engine/scene/node.h"
#include "field/board.h"
#include "field/item_kinds.h"
#include "field/items/tile.h"

namespace bw {

bool ClimberStage::NoWayForRabbit(BaseItem& item) {
  using enum ItemType;
  constexpr ItemKinds IN_THE_WAY{Cannon, Rock, Cabbage, Nest,  TileBreaker, Breaked,
                                 Spider, Mole, Crow,    Sheep, Hive,        Bush};
  return item.AsTile() || IN_THE_WAY.Has(item.Type);
}

bool ClimberStage::NoWayForSnail(BaseItem& item) {
  return NoWayForRabbit(item) || IsBottomItemType(item.Type);
}

int ClimberStage::CountClimbers() const {
  const auto climbers = _board.Where<Tile>(ROW_BY_ROW, [this](const Tile& tile) { return IsClimber(tile); });
  return static_cast<int>(climbers.size());
}

std::vector<Tile*> ClimberStage::FindFreeClimbers() const {
  return _board.Where<Tile>(ROW_BY_ROW,
                            [this](const Tile& tile) { return IsClimber(tile) && !tile.UnderBlockade(); });
}

std::vector<Tile*> ClimberStage::FindClimbersOnTop() const {
  // Climbers under a blockade are left out from the start, so one that is held does not count as
  // having arrived.
  std::vector<Tile*> climbers = FindFreeClimbers();
  std::erase_if(climbers, [this](const Tile* climber) {
    for (ItemCoords cell = climber->Coords + Direction::UP; cell.IsValid(); cell = cell + Direction::UP) {
      if (BaseItem* item = _board.Main(cell); item && KeepsFromTop(*item)) return true;
    }
    return false;
  });
  return climbers;
}

// Searches upwards past empty cells, blockaded items and unsuitable ones, so the trade may reach
// over several cells. Null means that nothing above will do.
CoveredItem* ClimberStage::FindTarget(const Tile& climber) const {
  for (ItemCoords cell = climber.Coords + Direction::UP; cell.IsValid(); cell = cell + Direction::UP) {
    CoveredItem* item = _board.Get<CoveredItem>(cell);
    if (!item || item->UnderBlockade()) continue;
    // A tile will do unless it is a climber itself; anything else depends on whether this kind
    // trades with cargo.
    if (const Tile* tile = item->AsTile(); tile ? !IsClimber(*tile) : TradesWithCargo()) return item;
  }
  return nullptr;
}

// Rows go top down, so that a climber finds the place that the one above it has just left.
std::vector<Tile*> ClimberStage::Climb(float delay) {
  std::vector<Tile*> moved;
  int soundedRow = -1;
  // The climbers are gathered before the first trade, so each gets one trade a call. With a chip
  // above climbers A and B, A trades first, giving A, chip, B; then B trades, giving A, B, chip.
  for (Tile* climber : FindFreeClimbers()) {
    CoveredItem* target = FindTarget(*climber);
    if (!target) continue;
    // Reads the row before the exchange changes it, so the sound belongs to the row the climber
    // leaves.
    if (SoundsEachRow() && climber->Coords.J != soundedRow) {
      soundedRow = climber->Coords.J;
      SoundManager::PlaySound(SoundType::Swap);
    }
    // The exchange comes before the planning, because the moves below take their destinations from
    // the new coordinates.
    _board.Exchange(*climber, *target);
    AddMove(*climber, climber->Coords, delay);
    AddMove(*target, target->Coords, delay);
    climber->GetNode().SetAsLastSibling();
    moved.push_back(climber);
  }
  if (!SoundsEachRow() && !moved.empty()) SoundManager::PlaySound(SoundType::Swap);
  return moved;
}

}  // namespace bw
