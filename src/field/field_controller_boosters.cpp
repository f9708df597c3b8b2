/*
 * Turns a tap into a booster's target and runs what the booster then does. The pitchfork and the
 * plow queue their items in the destroyer, strike through it, and finish by starting a fall; the
 * tornado shuffles and goes on through OnFieldMixed. Each opens with BeginStep, which locks input,
 * and sets its reason before the fall. The prizes change tiles in place without a step.
 */
#include <cmath>

#include "app/sound/sound_manager.h"
#include "engine/scene/node.h"
#include "field/damage_list.h"
#include "field/field_controller.h"
#include "field/item_kinds.h"
#include "field/items/tile.h"
#include "field/stages/butterfly_stage.h"
#include "field/weighted_random.h"
#include "level/task_controller.h"
#include "progress/user_data_holder.h"

// What the boosters and the supertile prizes do to the field.
namespace bw {
namespace {

constexpr ItemKinds BOOSTER_TARGETS =
    CHIP_KINDS | ACORN_KINDS | ItemKinds{ItemType::BottomItem, ItemType::BackItem, ItemType::Mole,
                                         ItemType::Cannon,     ItemType::Crow,     ItemType::Sheep,
                                         ItemType::Bush};

}  // namespace

void FieldController::PrepareSelectionMode(SelectionCallback callback, SelectionModList setCurrentMod) {
  ClearSelection();
  // A callback still waiting from an earlier choice is replaced without being called.
  _selectionModeCallback = std::move(callback);
  _isSelectionMode = true;
  currentSelectionMode = setCurrentMod;
}

void FieldController::ResetSelectionMode() {
  _isSelectionMode = false;
  _selectionModeCallback = nullptr;
}

void FieldController::EndSelectionMode() {
  FinishSelection(nullptr);
}

// The booster hears once: a cancel after its choice must not reach it a second time.
void FieldController::FinishSelection(BaseItem* item) {
  // Switched off before the call, so that a callback which opens a new choice finds its mode left
  // on.
  _isSelectionMode = false;
  CallOnce(_selectionModeCallback, item);
}

void FieldController::ChooseBoosterTarget(SelectableItem& item) {
  const bool isBottomItem = IsBottomItemType(item.Type);
  const bool isFreeBottomItem = isBottomItem && item.CanFall();
  // A bottom item that is held fast is a target whatever its kind. One that can fall cancels the
  // booster if its kind is outside the set, and otherwise reaches the next test, which leaves the
  // choice open.
  if (!BOOSTER_TARGETS.Has(item.Type) && (!isBottomItem || isFreeBottomItem)) return EndSelectionMode();
  // A hit would do nothing to these, so the player may choose again.
  const Tile* tile = item.AsTile();
  if (isFreeBottomItem || (tile && tile->IsRootFullDamaged())) return;
  FinishSelection(&item);
}

void FieldController::OnCellClick(Vec2 pos) {
  // A press while the field still moves is not taken: the booster would strike a board in motion.
  if (!_isSelectionMode || GetInputLockedState()) return;
  const Vec2 local = FieldParent->ToLocal(pos) / CELL_SIZE;
  // Rows grow downwards while y grows upwards, hence the minus. Cells are centred on whole
  // numbers, so rounding finds the nearest: a local point of (2.4, -3.6) is column 2, row 4.
  const ItemCoords cell{static_cast<int>(std::lround(local.x)), static_cast<int>(std::lround(-local.y))};
  // The back layer wins over the main one; a cell with neither ends the choice with null.
  FinishSelection(_board.Back(cell) ? _board.Back(cell) : _board.Main(cell));
}

void FieldController::OnAnotherItemSelect(BaseItem& item) {
  if (_isSelectionMode && !GetInputLockedState())
    FinishSelection(item.Type == ItemType::Cabbage ? &item : nullptr);
}

void FieldController::PrepareHoop(BaseItem& item, Action onTileDestroyed) {
  BeginStep();
  wasTargetOfHoop = item.Coords;
  std::vector<BaseItem*> targets{&item};
  // The further items join the same list, so one UseHoop strikes them together with the chosen
  // one.
  if (item.Type == ItemType::SuperLongTile && item.IsCanDamageBackField())
    _matches.GetRandomColorItems(targets);
  _tilesDestroyer.PrepareDestroySequence(targets, std::move(onTileDestroyed));
}

void FieldController::UseHoop() {
  _tilesDestroyer.DestroySequence();
}

void FieldController::EndHoop() {
  EndBoosterSequence(ReasonsOfAMess::Hoop);
}

std::vector<Ref<BaseItem>> FieldController::UseDolphin(ItemCoords coords, Action onTilesDestroyed) {
  BeginStep();
  wasTargerOfDolphin = coords;
  std::vector<BaseItem*> column;
  // Without limiters, so rocks and bushes do not end the plow's line.
  DamageList(_board, _matches).GetVerticalAndRun(coords, column, false, true);
  _tilesDestroyer.PrepareDestroySequence(column, std::move(onTilesDestroyed));
  return {column.begin(), column.end()};
}

void FieldController::ReportDolphinCollides(const Ref<BaseItem>& item) {
  _tilesDestroyer.DamageItemInSequence(item.Get());
}

void FieldController::CheckDolphinMessCabages() {
  Stage<ButterflyStage>().BeforeFall();
}

void FieldController::ReportDolphinFinished() {
  // Comes before the fall, so the stage sees the board as the plow left it.
  CheckDolphinMessCabages();
  EndBoosterSequence(ReasonsOfAMess::Plough);
}

// The sequence ends first, since the fall may start the next destruction at once.
void FieldController::EndBoosterSequence(ReasonsOfAMess reason) {
  _tilesDestroyer.EndDamageSequence();
  // OnItemsGenerated reads the reason when the fall has come to rest, so it must be set before the
  // fall starts.
  reasonOffiledMovement = reason;
  OnCombosDestroyed();
}

void FieldController::UseTornado(Action onFieldMixed) {
  BeginStep();
  SoundManager::PlaySound(SoundType::Tornado);
  // MixField leaves the reason alone, so it stays the same when OnFieldMixed has to mix again.
  reasonOffiledMovement = ReasonsOfAMess::Huricane;
  MixField(std::move(onFieldMixed));
  UserDataHolder::UpdateSalesAnalyticsUseBonus(BonusTypes::Mixer);
}

void FieldController::EndTornado() {
  // Looks for matches on the shuffled board, so it must wait until the shuffle's callback has
  // come.
  OnFieldMixed();
}

void FieldController::UpdateRandomTile(FigureType newSuperType) {
  const auto tiles =
      _board.Where<Tile>(COLUMN_BY_COLUMN, [](const Tile& tile) { return tile.IsClearTile(); });
  if (!tiles.empty()) PickRandom(tiles)->ChangeSuperType(newSuperType);
}

// Each pick leaves the candidates, so no cell comes twice, and the answer may be short: asked for
// 5 with 3 candidates, it gives 3 cells.
std::vector<ItemCoords> FieldController::GetRandomTilesForSuperTypeUpgrade(int number, int order) const {
  auto candidates = _board.Where<Tile>(
      COLUMN_BY_COLUMN, [order](const Tile& tile) { return tile.IsCanBeTargetForSuperFigurePrize(order); });
  std::vector<ItemCoords> cells;
  while (std::ssize(cells) < number && !candidates.empty()) cells.push_back(TakeRandom(candidates)->Coords);
  return cells;
}

void FieldController::UpdateSuperTileTypes(std::span<const std::pair<ItemCoords, FigureType>> items) {
  for (const auto& [cell, kind] : items) {
    Tile* tile = _board.Get<Tile>(cell);
    if (!tile) continue;
    if (tile->IsHaveUpperLayer()) {
      // Reported while the layer is still on the tile, since the next line takes it off.
      TaskController->ReportTileDamaged(*tile);
      tile->SetUpperLayerState(0);
    }
    tile->ChangeSuperType(kind);
  }
}

}  // namespace bw
