#include <algorithm>

#include "app/sound/sound_manager.h"
#include "field/field_controller.h"
#include "field/generation/field_generator.h"
#include "field/items/tile.h"
#include "level/effects/field_particles_controller.h"
#include "level/task_controller.h"
#include "level/tutorials/field_tutorials_contoller.h"

// One step of the field: destruction, fall and refill, the stages, and the hint or shuffle at its end.
namespace bw {
namespace {

// Far beyond what a sound level reaches. When the cascades are used up, matches stay until the next step.
constexpr int MAX_CASCADES = 60;
constexpr int MAX_WIN_ROUNDS = 20;
constexpr int MAX_SHUFFLES = 20;

constexpr float FORCED_HINT_TIME = 1;

bool IsBoosterOrShuffle(ReasonsOfAMess reason) {
  return reason >= ReasonsOfAMess::Plough && reason <= ReasonsOfAMess::MixField;
}

// Lets a column's items drop to its lowest empty cells, past holes and whatever is held fast. Answers whether
// any cell is left empty.
bool SettleColumn(Board& board, int column, ItemsMoveController& batch) {
  int floor = -1;  // The lowest empty row so far.
  for (int row = FIELD_SIZE - 1; row >= 0; --row) {
    const ItemCoords cell{column, row};
    BaseItem* item = board.Main(cell);
    if (!item) floor = std::max(floor, row);
    if (!item || floor < 0 || !board.CheckCanMove(cell)) continue;
    board.Clear(cell);
    board.Put(*item, {column, floor});
    batch.AddItemToMove({item->AsMoving(), item->Coords});
    while (board.Main({column, floor})) --floor;
  }
  return floor >= 0;
}

}  // namespace

void FieldController::BeginStep() {
  ClearSelection();
  _hint.StopHint();
  _isStepRunning = true;
}

void FieldController::DestoyCombos(const ComboInfoContainer& comboItems) {
  if (comboItems.GetBottomItemsCount() > 0) SoundManager::PlaySound(SoundType::Drop);
  if (!comboItems.SameColor.empty()) {
    SoundManager::PlaySound(SoundType::Buttterfly);
    for (const CombinationInfo& figure : comboItems.SameColor) {
      for (const BaseItem* item : figure.Items)
        ParticlesController->EmitTrail(figure.Center->Coords, item->Coords);
    }
  } else if (comboItems.NoBottomLength() > 0) {
    SoundManager::PlayComboSound();
  }
  _tilesDestroyer.StartDestroyAnimation(comboItems, [this] { OnCombosDestroyed(); });
}

void FieldController::OnCombosDestroyed() {
  BeginStep();
  _stages.BeforeFall();
  MoveBottom();
}

void FieldController::MoveBottom() {
  _itemsMoveController.Prepare();
  bool needsRefill = false;
  for (int column = 0; column < FIELD_SIZE; ++column)
    needsRefill |= SettleColumn(_board, column, _itemsMoveController);
  if (needsRefill) {
    FieldGenerator->Refill().CountDropItemsGenerating();
    FieldGenerator->Refill().GenerateItems(_itemsMoveController);
  }
  _itemsMoveController.StartMove([this] { OnItemsGenerated(); });
}

bool FieldController::DestroyWhatIsDue(ComboInfoContainer combos) {
  if (_step.cascades >= MAX_CASCADES) return false;
  _matches.AddBottomItems(combos);
  _matches.AddSubstrateBackItems(combos);
  if (!combos.IsHasCombos()) return false;
  ++_step.cascades;
  DestoyCombos(combos);
  return true;
}

void FieldController::OnItemsGenerated() {
  if (DestroyWhatIsDue(_matches.CalculateField())) return;
  if (_moveStarted) return OnStepFinished(reasonOffiledMovement);
  if (_isWinMode && FireRemainingSuperTiles()) return;
  const bool keepsReason = !_isWinMode && IsBoosterOrShuffle(reasonOffiledMovement);
  OnStepFinished(keepsReason ? reasonOffiledMovement : ReasonsOfAMess::None);
}

bool FieldController::FireRemainingSuperTiles() {
  if (_step.winRounds >= MAX_WIN_ROUNDS) return false;
  const ComboInfoContainer supertiles = _matches.GetSuperItems();
  if (!supertiles.IsHasCombos()) return false;
  ++_step.winRounds;
  DestoyCombos(supertiles);
  return true;
}

void FieldController::OnStepFinished(ReasonsOfAMess result) {
  OnFieldSettled.Raise(result);
  if (std::exchange(_isStepByPlayer, false)) _moveStarted = true;
  // Outside the stages every pass ends the step, whatever its reason, or the field would rest without its
  // hint and the goals' report.
  const ReasonsOfAMess next = _moveStarted ? StageSequence::After(result) : ReasonsOfAMess::None;
  StartRoutine(next == ReasonsOfAMess::None ? EndStep() : _stages.Play(next));
}

Routine FieldController::EndStep() {
  co_await EndOfFrame();
  reasonOffiledMovement = ReasonsOfAMess::None;
  // A shuffle ends with a fall, which comes back here; the tutorial's next step waits for that.
  if (!TutorialsContoller->IsTutorialComplete() && _moves.CheckPossibleMoves() && ValidatePositions())
    TutorialsContoller->ReportStepFinished();
  if (HintOrMix()) co_return;

  FieldGenerator->Refill().RefreshDropItemsCounters();
  _step = {};
  _isStepRunning = _moveStarted = false;
  wasTargetOfHoop = wasTargerOfDolphin = std::nullopt;
  // Cleared before the report, which may begin the final bonus's own step at once.
  TaskController->ReportStepFinished();
  OnStepEnded.Raise();
}

// A tutorial shows no hint, but brings its pointer back after a swap that made nothing; a field without a
// move is shuffled even then, or the player would be stuck.
bool FieldController::HintOrMix() {
  if (const std::optional<CellSwap> move = _moves.CheckPossibleMoves(); move && ValidatePositions()) {
    if (TutorialsContoller->IsTutorialComplete()) {
      StartHint(*move);
    } else {
      TutorialsContoller->RepeatStep();
    }
    return false;
  }
  // On a field that no shuffle helps, the boosters and the way out are left to the player.
  if (_step.shuffles >= MAX_SHUFFLES) return false;
  BeginStep();
  reasonOffiledMovement = ReasonsOfAMess::MixField;
  MixField([this] { OnFieldMixed(); });
  return true;
}

void FieldController::StartHint(CellSwap move) {
  // A booster that still waits for its target keeps its mode.
  if (!_isSelectionMode) currentSelectionMode = SelectionModList::None;
  _hint.SetItems({_board.Get<SelectableItem>(move.from), _board.Get<SelectableItem>(move.to)});
  _hint.StartHint(_moves.IsForcedMoveOffered() ? FORCED_HINT_TIME : FieldHint::HINT_TIME);
}

// Two tiles drawn on one spot mean that the board and the pictures have parted; a shuffle puts them together.
bool FieldController::ValidatePositions() const {
  std::vector<Vec2> positions;
  for (const Tile* tile : _board.All<Tile>(COLUMN_BY_COLUMN)) {
    const Vec2 position = tile->GetNode().position;
    if (std::ranges::find(positions, position) != positions.end()) return false;
    positions.push_back(position);
  }
  return true;
}

void FieldController::MixField(Action onFieldMixed) {
  ++_step.shuffles;
  const std::vector<Tile*> tiles = _board.Where<Tile>(COLUMN_BY_COLUMN, [](const Tile& tile) {
    return tile.CanFall() && !tile.IsTileSnail() && !tile.IsTileRabbit();
  });
  std::vector<ItemCoords> cells;
  for (const Tile* tile : tiles) cells.push_back(tile->Coords);
  for (ItemCoords& cell : cells)
    std::swap(cell, cells[RulesRandom().Range(0, static_cast<int>(cells.size()))]);

  _itemsMoveController.Prepare();
  for (std::size_t n = 0; n < tiles.size(); ++n) {
    _board.Put(*tiles[n], cells[n]);
    _itemsMoveController.AddItemToMove({tiles[n], cells[n]});
  }
  _itemsMoveController.StartMove(std::move(onFieldMixed));
}

void FieldController::OnFieldMixed() {
  ComboInfoContainer combos = _matches.CalculateField();
  if (combos.IsHasCombos() && DestroyWhatIsDue(std::move(combos))) return;
  if (_moves.CheckPossibleMoves() || _step.shuffles >= MAX_SHUFFLES) return OnCombosDestroyed();
  MixField([this] { OnFieldMixed(); });
}

}  // namespace bw
