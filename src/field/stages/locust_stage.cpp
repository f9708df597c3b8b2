/*
 * Lets locusts hop to random landing cells and nests breed new ones. The hops are planned for all
 * locusts and then run together. Nests take their own turn, and a new locust starts on the nest's
 * cell.
 */
#include "field/stages/locust_stage.h"

#include <algorithm>

#include "field/field_tools.h"
#include "field/items/riders/locust.h"
#include "field/items/spawners/nest.h"
#include "field/items/tile.h"
#include "field/weighted_random.h"

namespace bw {

LocustStage::LocustStage(FieldController& field)
    : RiderStage(field, {ItemDataType::Locust, ItemType::Locust, "items/locust"}) {}

void LocustStage::Init() {
  AddLevelRiders();
  std::ranges::copy(_board.All<Nest>(COLUMN_BY_COLUMN), std::back_inserter(_nests));
}

Routine LocustStage::LocustLogic() {
  for (Locust* locust : _board.Riders<Locust>()) {
    // Done before the hop, while the locust's coordinates still name the nest it sits on.
    if (Nest* nest = _board.Get<Nest>(locust->Coords)) nest->SkipNextTurn();
    if (const std::vector<ItemCoords> cells = locust->FindLandingCells(); !cells.empty())
      locust->HopTo(PickRandom(cells));
  }
  co_await RunMoves();
}

// A nest sleeps unless a chip that is not in a cocoon lies beside it.
bool LocustStage::CheckFreeOfCocoonSurround(ItemCoords place) const {
  // With no chips beside the nest the test over none holds, so the answer is false and the nest
  // sleeps.
  return !std::ranges::all_of(FieldTools::GetTypedLittleCross<Tile>(_board, place), &Tile::IsOnCocoon);
}

Routine LocustStage::NestLogic() {
  for (const Ref<Nest>& nest : _nests) {
    // The order matters: a sleeping nest is not stepped, so its progress stands still.
    if (CheckFreeOfCocoonSurround(nest->Coords) && nest->NestStep()) AddRider(nest->Coords, 1);
  }
  co_return;
}

}  // namespace bw
