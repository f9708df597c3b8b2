/*
 * Starts a level and carries a player's swap to the point where a step takes over. The start hook
 * builds the field from the loaded level, sets up goals, stages and tutorial, and shortly
 * afterwards offers a hint or shuffles. A first press stores an item; the next press, or the
 * pointer entering another item, exchanges two neighbours on the board at once and animates them.
 * When that motion ends, the swap either begins a step or is undone by a second swap.
 */
#include "field/field_controller.h"

#include <algorithm>

#include "app/app_controller.h"
#include "app/sound/sound_manager.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/binder.h"
#include "field/cell.h"
#include "field/generation/field_generator.h"
#include "field/items/tile.h"
#include "field/tile_pool_controller.h"
#include "level/effects/field_particles_controller.h"
#include "level/hud/field_gui_controller.h"
#include "level/task_controller.h"
#include "level/tutorials/field_tutorials_contoller.h"
#include "level_data/season_level.h"
#include "progress/game_constants.h"
#include "progress/user_data_holder.h"
#include "social/viral/viral_controller.h"

// The start of a level and the player's swaps. A step runs in field_controller_step.cpp, and the boosters and
// prizes are in field_controller_boosters.cpp.
namespace bw {
namespace {

constexpr float FIRST_HINT_DELAY = 0.1f;

}  // namespace

void FieldController::Bind(Binder& bind) {
  bind.Own(_mainAudioSource);
  bind.Own(PoolController);
  bind.Own(FieldGenerator);
  bind.Child(ParticlesController, "Effects");
  bind.Child(FieldParent, "FieldParent");
  bind.Anywhere(TaskController, "TaskController");
  bind.Anywhere(TutorialsContoller, "Tutorials");
}

void FieldController::OnEnable() {
  Listen(TaskController->OnLevelWin, &FieldController::OnWinLevel);
  Listen(CellsListner::OnCellClick, &FieldController::OnCellClick);
}

void FieldController::OnDisable() {
  blockGameTillLoose = false;
  SoundManager::Clear();
}

void FieldController::OnStart() {
  InformAppLevelInfo();
  SoundManager::Init(*_mainAudioSource);
  SoundManager::LoadBuiltInSounds();
  std::shared_ptr<const SeasonLevel> level = LoadLevel();
  PoolController->Prepare(POOL_SIZE);
  FieldGenerator->GenerateField(*level);
  // IsStarted tests this pointer, so input stays locked and GetLevel must not be called until the
  // generated field is in place.
  _seasonLevel = std::move(level);
  // Needs the generated field for its positions, and must come before the first hint, whose timing
  // depends on whether a forced move is offered.
  _moves.SetForcedMove(FieldGenerator->GetForcedHintPositions());

  TaskController->Init(*_seasonLevel, GameConstants::TEMP_REDESIGN_SCALE);
  SoundManager::PlaySound(SoundType::LevelStart);
  UserDataHolder::IncreaseAttemtps();
  _stages.Init();
  // After the stages, which seat the riders. A side level teaches nothing, wherever the player stands.
  if (const AppController& app = AppController::GetInstance(); !app.IsSideLevel())
    TutorialsContoller->Init(app.currentSeason, app.currentLevel);
  ViralController::PlayerAskedMovesInCurrentGame() = false;
  FieldGUIController::Instance()->Init();
  // A player who is quicker than this gets the decision at the end of the step instead.
  After(FIRST_HINT_DELAY, [this] {
    if (!GetInputLockedState()) HintOrMix();
  });
}

void FieldController::InformAppLevelInfo() {
  const AppController& app = AppController::GetInstance();
  SessionState& session = UserDataHolder::Session();
  session.PlayerOrderAutoLaunchLevel =
      UserDataHolder::GetScoreForLevel(app.currentSeason, app.currentLevel) == 0;
  session.PlayerWonLastTime = false;
  session.PlayerOpenMapFromLevel = true;
  session.PlayerQuitFromLevel = false;
  UserDataHolder::UpdateSalesAnalyticsSession();
}

std::shared_ptr<const SeasonLevel> FieldController::LoadLevel() {
  AppController& app = AppController::GetInstance();
  if (app.IsSideLevel()) return app.LoadLevel(app.currentSpecialSeason, app.currentSpecialLevel);
  return app.LoadCurrentLevel();
}

Routine FieldController::WaitAndLoadNext() {
  AppController& app = AppController::GetInstance();
  Log::Info(Format("season: {0}, level: {1}", app.currentSeason, app.currentLevel));
  co_await NextFrame();
  // Levels count from zero within a season: were the maximum 20, level 19 would wrap to 0 and the
  // season would go up by one.
  app.currentLevel = (app.currentLevel + 1) % GameConstants::MAX_LEVEL_IN_SEASON;
  if (app.currentLevel == 0) ++app.currentSeason;
  GetScene().LoadScreen(GetScene().ScreenName());
}

void FieldController::OnUpdate() {
  _itemsMoveController.Update();
  _tilesDestroyer.Update();
  // Last, so that the lock state it gets already counts what the mover and the destroyer finished
  // or began in this frame.
  _hint.Update(GetInputLockedState());
}

// The player can change the chips' look in the middle of a level.
void FieldController::OnPrepareDraw() {
  const bool withEyes = UserDataHolder::Options().TileType == TileTypeOption::WithEyes;
  // The exchange stores the new setting and yields the old one, so tiles are refreshed only on a
  // change. The stored value starts as false, so a level begun with eyes on refreshes them at its
  // first draw.
  if (std::exchange(_tilesHaveEyes, withEyes) == withEyes) return;
  for (Tile* tile : _board.All<Tile>(ROW_BY_ROW)) tile->RefreshGraphics();
}

int FieldController::GetTileCount(ItemType itype) const {
  return static_cast<int>(std::ranges::count_if(COLUMN_BY_COLUMN, [&](ItemCoords cell) {
    return _board.Holds(cell, itype) || _board.Holds(cell, itype, ItemLayerType::Back);
  }));
}

Vec2 FieldController::WorldPositionOf(ItemCoords coords) const {
  return FieldParent->ToWorld(BaseItem::GetLocalPosition(coords));
}

bool FieldController::IsBusy() const {
  // The step flag is not enough on its own: a swap, and the swap back after a failed one, move
  // items with no step running.
  return _isStepRunning || _itemsMoveController.GetMoveState() || _tilesDestroyer.IsAnimated();
}

// A step locks input from its first hit to its end, stages included: a swap or a booster in the middle of the
// stages would run a second step on the same board at once.
bool FieldController::GetInputLockedState() const {
  return !IsStarted() || IsBusy() || TaskController->GetIsWinState() || TaskController->GetIsLooseState();
}

bool FieldController::OnItemSelect(SelectableItem& item) {
  if (_isSelectionMode) {
    ChooseBoosterTarget(item);
    return false;
  }
  if (_selectedItem) {
    TrySwapWith(item);
    return false;
  }
  _selectedItem = &item;
  SoundManager::PlaySound(SoundType::Click);
  return true;
}

void FieldController::OnSelectableItemMouseEnter(SelectableItem& item) {
  // Entering the chosen item itself must be ignored, or TrySwapWith would drop the choice.
  if (_selectedItem && _selectedItem != &item) TrySwapWith(item);
}

void FieldController::ClearSelection() {
  if (const Ref<SelectableItem> item = std::exchange(_selectedItem, nullptr))
    item->EnableSelectionIndicator(false);
}

// Anything but a neighbour only drops the choice.
void FieldController::TrySwapWith(SelectableItem& item) {
  // Copied first because ClearSelection empties the field.
  const Ref<SelectableItem> first = _selectedItem;
  ClearSelection();
  if (!first->Coords.IsNextTo(item.Coords)) return;
  Swap(*first, item, [this, first, second = Ref(&item)] { OnSwapEnded(*first, *second); });
}

void FieldController::Swap(SelectableItem& item1, SelectableItem& item2, Action onSwapFinished) {
  SoundManager::PlaySound(SoundType::Swap);
  _hint.StopHint();
  _matches.RememberSwap(item1, item2);
  // Exchanged before the motion, so the Coords given to the mover are already the targets: items
  // at (2, 3) and (3, 3) trade cells here, and the first is then sent to (3, 3).
  _board.Exchange(item1, item2);
  _itemsMoveController.Prepare();
  _itemsMoveController.AddItemToMove({&item1, item1.Coords});
  _itemsMoveController.AddItemToMove({&item2, item2.Coords});
  _itemsMoveController.StartMove(std::move(onSwapFinished));
}

void FieldController::OnSwapEnded(SelectableItem& first, SelectableItem& second) {
  TutorialsContoller->ReportSwapEnded();
  ComboInfoContainer combos = _matches.CalculateSwap(first, second);
  // The failed swap is played backwards without BeginStep, so no step is reported. HintOrMix
  // follows because Swap has stopped the hint.
  if (!combos.IsHasCombos()) return Swap(first, second, [this] { HintOrMix(); });

  // Added after the test, so that bottom items alone cannot make a swap count that has matched
  // nothing.
  _matches.AddBottomItems(combos);
  BeginStep();
  // OnStepFinished trades this for _moveStarted, which lets the stages play; a booster's step
  // leaves it unset and ends without them.
  _isStepByPlayer = true;
  _isSpreadDamagedInThisTurn = _isNetDamagedInThisTurn = false;
  TaskController->ReportStepStarted();
  FieldGenerator->Refill().ReportStepStarted();
  DestoyCombos(combos);
}

void FieldController::ForceHintItems(std::span<const ItemCoords> coordList) {
  std::vector<Ref<SelectableItem>> items;
  for (const ItemCoords cell : coordList) {
    if (SelectableItem* item = _board.Get<SelectableItem>(cell)) items.emplace_back(item);
  }
  _hint.SetItems(std::move(items));
  _hint.Jump();
}

void FieldController::OnRootDamaged(ItemCoords coords) {
  // From the top left quarter to each of the four, in the order of their root types.
  constexpr std::array<ItemCoords, 4> OFFSETS{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
  const CoveredItem* hit = _board.Get<CoveredItem>(coords);
  if (!hit || hit->GetRootType() < 1 || hit->GetRootType() > std::ssize(OFFSETS)) return;
  // Root types 1 to 4 name the quarters in the order of OFFSETS. A hit at (5, 4) on type 3 takes
  // off (0, 1), giving the corner (5, 3), and the loop then visits (5, 3), (6, 3), (5, 4) and (6,
  // 4).
  const ItemCoords corner = coords - OFFSETS[hit->GetRootType() - 1];

  std::vector<CoveredItem*> quarters;
  for (const ItemCoords offset : OFFSETS) {
    // A root that lacks a quarter is never finished.
    CoveredItem* quarter = _board.Get<CoveredItem>(corner + offset);
    if (!quarter || !quarter->IsRootFullDamaged()) return;
    quarters.push_back(quarter);
  }
  TaskController->ReportRootDestroyed(*quarters[1]);
  // With the type at 0, a later hit on one of these cells stops at the range test above, so a root
  // is not reported twice.
  for (CoveredItem* quarter : quarters) quarter->SetRootType(0);
}

}  // namespace bw
