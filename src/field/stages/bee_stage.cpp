/*
 * Runs the bees' part of a turn: the bees on the field hop to new tiles, and hives that are ready
 * release more, which then take a flight of their own. Both paths end in the same flight control,
 * which gives each bee a landing and waits for the moves to finish. The hives are collected once
 * in Init(), so that has to run before the hive logic.
 */
#include "field/stages/bee_stage.h"

#include <algorithm>

#include "app/sound/sound_manager.h"
#include "field/field_controller.h"
#include "field/generation/field_generator.h"
#include "field/items/riders/bee.h"
#include "field/items/spawners/hive.h"
#include "field/items/tile.h"
#include "field/tile_choice.h"
#include "field/weighted_random.h"
#include "level/task_controller.h"

namespace bw {

BeeStage::BeeStage(FieldController& field)
    : RiderStage(field, {ItemDataType::Bee, ItemType::Bee, "items/bee"}) {}

void BeeStage::Init() {
  AddLevelRiders();
  std::ranges::copy(_board.All<Hive>(ROW_BY_ROW), std::back_inserter(_hives));
}

Bee* BeeStage::AddBee(ItemCoords coords, int level) {
  return static_cast<Bee*>(AddRider(coords, level));
}

// Counted afresh each time: a release onto a cell that a bee still holds adds no bee, and must not take up
// room under the level's limit for good.
int BeeStage::BeesOnField() const {
  return static_cast<int>(std::ranges::count_if(_board.Riders<Bee>(), [this](const Bee* bee) {
    BaseItem* carrier = _board.Main(bee->Coords);
    return carrier && carrier->AsBeeAvailable();
  }));
}

Routine BeeStage::BeeLogic() {
  return BeeFlightControl(_board.Riders<Bee>());
}

Routine BeeStage::HiveLogic() {
  std::vector<Ref<Hive>> ready;
  std::ranges::copy_if(_hives, std::back_inserter(ready), &Hive::UpdateHiveSpawn);
  // Cleared before the early return, so the count starts afresh even when no hive is ready.
  _field.TilesDestroyedInTurn = 0;
  if (ready.empty()) co_return;
  // Without a cap of its own, a level holds at most a bee to a cell.
  const int maxBees = Tasks().GetMaxBeesOnField();
  // With a cap of 10 and 8 bees on the field, three ready hives are cut down to two, picked at
  // random.
  KeepRandom(ready, (maxBees == 0 ? FIELD_SIZE * FIELD_SIZE : maxBees) - BeesOnField());

  std::vector<RoutineHandle> releases;
  // All releases are started before the first is awaited, so the hives work side by side and not
  // one after another.
  for (const Ref<Hive>& hive : ready) releases.push_back(hive->StartRoutine(hive->SpawnBee()));
  for (const RoutineHandle& release : releases) co_await release;

  std::vector<Bee*> newBees = _board.Riders<Bee>();
  // Reads the mark and clears it in one step: bees from earlier turns drop out of the list, and a
  // new bee counts as new only once.
  std::erase_if(newBees, [](Bee* bee) { return !std::exchange(bee->justFromHive, false); });
  co_await BeeFlightControl(std::move(newBees));
}

bool BeeStage::CanLandOn(const Tile& tile) const {
  return tile.CanBeTargetForBee(Generator().GetBeeInfo()) && !_board.GetBee(tile.Coords);
}

Routine BeeStage::BeeFlightControl(std::vector<Bee*> bees) {
  if (bees.empty()) co_return;
  auto landings = _board.Where<Tile>(COLUMN_BY_COLUMN, [this](const Tile& tile) { return CanLandOn(tile); });
  bool anyFlew = false;
  for (Bee* bee : bees) {
    Tile* landing =
        landings.empty() || Bee::IsBlockedBy(_board.Main(bee->Coords)) ? nullptr : ChooseLanding(landings);
    if (!landing) continue;
    // Fetched before the hop, while the bee's coordinates still name the tile it leaves.
    Tile* left = _board.Get<Tile>(bee->Coords);
    bee->HopTo(landing->Coords);
    std::erase(landings, landing);
    // The tile left behind is open to the bees that follow. With one free tile and two bees, the
    // first takes it and the second may land where the first sat.
    if (left && CanLandOn(*left)) landings.push_back(left);
    anyFlew = true;
  }
  // One sound for the whole flight, however many bees hop.
  if (anyFlew) SoundManager::PlaySound(SoundType::Drop);
  co_await RunMoves();
}

Tile* BeeStage::ChooseLanding(const std::vector<Tile*>& landings) const {
  const BeeInfo& info = Generator().GetBeeInfo();
  // Without active bee settings every landing is open to the draw; otherwise the preferred tiles
  // are picked out first and the colour weights decide among them.
  if (!info.active) return PickRandom(landings);
  return PickByColor(PreferredTiles(landings, info), info.weights);
}

}  // namespace bw
