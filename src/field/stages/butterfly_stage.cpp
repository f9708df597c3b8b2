/*
 * Moves butterflies round a numbered circuit of cabbages and clears the cabbages once the last
 * butterfly is dead. A hit cabbage gives up its butterfly to the next free number, or failing that
 * to a random vacant cabbage. The death count merely raises a flag, which the following fall
 * consumes.
 */
#include "field/stages/butterfly_stage.h"

#include "base/lists.h"
#include "field/board.h"
#include "field/generation/field_generator.h"
#include "field/items/movers/cabbage.h"
#include "field/items/movers/cabbage_butterfly.h"
#include "field/weighted_random.h"
#include "level_data/season_level.h"

namespace bw {

void ButterflyStage::Init() {
  for (Cabbage* cabbage : _board.All<Cabbage>(COLUMN_BY_COLUMN)) {
    _cabbages.emplace_back(cabbage);
    _maxOrderNumber = std::max(_maxOrderNumber, cabbage->GetOrderNumber());
  }
  for (const auto& [cell, lives] : GradesOf(ItemDataType::CabbageButterfly)) AddCabbageButterfly(cell, lives);
}

void ButterflyStage::AddCabbageButterfly(ItemCoords coords, int lives) {
  auto& butterfly =
      Generator().Create<CabbageButterfly>("items/butterfly", coords, ItemType::CabbageButterfly);
  ++_butterfliesCount;
  if (Cabbage* cabbage = _board.Get<Cabbage>(coords)) {
    cabbage->SetButterfly(butterfly);
    butterfly.SetButterflyLevel(lives);
  }
}

void ButterflyStage::OnButterflyDied() {
  _areCabbagesDue = --_butterfliesCount == 0;
}

// The cabbages last to the end of the destruction, which may still have hits for them.
void ButterflyStage::BeforeFall() {
  // The exchange lowers the flag, so later falls do not destroy the cabbages again.
  if (std::exchange(_areCabbagesDue, false)) DestroyCabbages();
}

void ButterflyStage::DestroyCabbages() {
  // The list is emptied before the first cabbage goes, so a later butterfly turn finds nothing to
  // walk through.
  for (const Ref<Cabbage>& cabbage : std::exchange(_cabbages, {})) cabbage->Selfdestroy();
}

Routine ButterflyStage::CabbageButterflyLogic() {
  Chosen chosen;
  std::vector<CabbageButterfly*> flying;
  for (const Ref<Cabbage>& cabbage : _cabbages) {
    CabbageButterfly* butterfly = cabbage->WasDamaged() ? cabbage->GetButterfly() : nullptr;
    // Cleared even when no butterfly leaves, so that a hit counts for one turn, and after the
    // damage has been read.
    cabbage->ResetHitStatus();
    Cabbage* target = butterfly ? FindMoveForCabbageButterfly(chosen, cabbage->GetOrderNumber()) : nullptr;
    if (!target) continue;
    cabbage->TakeOFFButterfly();
    chosen.push_back(target);
    flying.push_back(butterfly);
    AddMove(*butterfly, target->Coords);
  }
  // Seating waits until the loop is over. Done earlier, a butterfly landing on a damaged cabbage
  // further down the list would be sent on again in the same turn.
  for (std::size_t n = 0; n < flying.size(); ++n) chosen[n]->SetButterfly(*flying[n]);
  co_await RunMoves();
}

Cabbage* ButterflyStage::FindMoveForCabbageButterfly(const Chosen& chosen, int currentWaypoint) const {
  if (Cabbage* next = FindNextInCircuit(currentWaypoint); next && !ListContains(chosen, next)) return next;
  return FindRandomMoveForCabbageButterfly(chosen);
}

// Drawn among the free cabbages that no butterfly has chosen yet, so that the search ends even when few are
// left; with none left the butterfly stays.
Cabbage* ButterflyStage::FindRandomMoveForCabbageButterfly(const Chosen& chosen) const {
  const auto vacant = _board.Where<Cabbage>(COLUMN_BY_COLUMN, [&chosen](Cabbage& cabbage) {
    return !cabbage.ContainsButterfly() && !ListContains(chosen, &cabbage);
  });
  return vacant.empty() ? nullptr : PickRandom(vacant);
}

// The circuit runs from 1 to the highest number. A gap in it ends the search.
Cabbage* ButterflyStage::FindNextInCircuit(int currentWaypoint) const {
  constexpr int MAX_PASSES = 50;
  const auto after = [this](int number) { return number < _maxOrderNumber ? number + 1 : 1; };
  // With a highest number of 5, a butterfly on 3 wants 4, and one on 5 wants 1.
  int wanted = after(currentWaypoint);
  // An occupied cabbage moves the wanted number on within the same pass. Further passes are needed
  // when that number stands earlier in the list, and the limit ends the search when no number is
  // free.
  for (int pass = 0; pass < MAX_PASSES; ++pass) {
    for (const Ref<Cabbage>& cabbage : _cabbages) {
      if (cabbage->GetOrderNumber() != wanted) continue;
      if (!cabbage->ContainsButterfly()) return cabbage.Get();
      wanted = after(wanted);
    }
  }
  return nullptr;
}

}  // namespace bw
