/*
 * Holds what lairs share: reading their rules, finding the chip on top and turning it into a plain
 * one of a weighted colour. A derived lair decides when to call Consume and sets the creature
 * state afterwards. Consume also restarts the countdown and uses up one release.
 */
#include "field/items/spawners/lair.h"

#include "engine/scene/binder.h"
#include "field/field_controller.h"
#include "field/generation/field_generator.h"
#include "field/items/tile.h"
#include "level/effects/field_particles_controller.h"
#include "level/task_controller.h"
#include "level_data/item_values.h"

namespace bw {

void Lair::Bind(Binder& bind) {
  Spawner::Bind(bind);
  bind.Child(_overChips, "OverChips");
}

void Lair::InitLair(const LairValue& data) {
  _movesMode = data.movesMode;
  _weightedColors = WeightedRandom<ColorType>(data.weights());
  SetRules(data.steep, data.count == 0 ? UNLIMITED : data.count);
  // The node moves to the chips' layer, so its position must be set again to that of the lair's
  // cell.
  _overChips->SetParent(MyFieldController->FieldGenerator->ParentOf(ItemLayerType::Main));
  _overChips->position = GetLocalPosition(Coords);
}

Tile* Lair::TileOnTop() const {
  return MyFieldController->GetBoard().Get<Tile>(Coords);
}

bool Lair::CanBecomeCreature(const Tile& tile) {
  return !tile.UnderBlockade() && !tile.IsWithWorm() && !tile.IsWithRedBug();
}

ItemType Lair::ChooseColor() const {
  return Tile::ColorToTileType(_weightedColors.GetRandom());
}

void Lair::WasSpawned() {
  RestartCountdown();
  CountRelease();
}

void Lair::Consume(Tile& tile) {
  // Reported before Type changes, so that the goals see the chip as it was.
  MyFieldController->TaskController->ReportTileDamaged(tile);
  MyFieldController->ParticlesController->EmmitBuubles(Coords);
  if (tile.IsExplosive()) tile.ClearExplosive();
  tile.Type = ChooseColor();
  tile.ChangeSuperType(FigureType::Simple);
  WasSpawned();
}

}  // namespace bw
