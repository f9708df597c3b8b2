#include "field/stages/sheep_stage.h"

#include <algorithm>

#include "field/board.h"
#include "field/field_tools.h"
#include "field/items/movers/sheep.h"
#include "field/stages/ring_turn.h"

namespace bw {

void SheepStage::Init() {
  _hasSheep = !_board.All<Sheep>(COLUMN_BY_COLUMN).empty();
}

Routine SheepStage::SheepLogic() {
  if (!_hasSheep) co_return;
  for (Sheep* sheep : _board.All<Sheep>(COLUMN_BY_COLUMN)) {
    if (sheep->SheepTurn()) _activeSheeps.emplace_back(sheep);
  }
  _fallsSinceTurn = 0;
  for (const Ref<Sheep>& sheep : _activeSheeps) SheepTileMix(*sheep);
  co_await RunMoves();
}

// An item that two sheep pass on makes one move: the mover keeps only its last.
void SheepStage::SheepTileMix(const Sheep& sheep) {
  auto ring = FieldTools::AROUND;
  for (ItemCoords& cell : ring) cell = cell + sheep.Coords;
  if (!sheep.ClockWiseRotation()) std::ranges::reverse(ring);
  for (const Carried& carried : TurnRing(_board, ring)) AddMove(*carried.item, carried.item->Coords);
}

// A turn lasts through the matches that it makes itself, so that those stun no sheep. It is measured in falls
// and not in seconds, to come out the same at every frame rate.
void SheepStage::BeforeFall() {
  if (_activeSheeps.empty() || ++_fallsSinceTurn < 2) return;
  for (const Ref<Sheep>& sheep : std::exchange(_activeSheeps, {})) {
    if (sheep) sheep->UpdateNextTurn();
  }
}

}  // namespace bw
