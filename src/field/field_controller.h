#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "field/board.h"
#include "field/field_hint.h"
#include "field/items_move_controller.h"
#include "field/matching/match_finder.h"
#include "field/matching/move_finder.h"
#include "field/reasons_of_a_mess.h"
#include "field/selection_mod_list.h"
#include "field/stages/stage_sequence.h"
#include "field/tiles_destroyer.h"

namespace bw {

class AudioSource;
class FieldGenerator;
class FieldParticlesController;
class FieldTutorialsContoller;
class TaskController;
class TilePoolController;
struct SeasonLevel;

// Runs one level's field. A step begins with a matching swap, a booster or a shuffle, and goes round
// destruction, fall and refill until nothing matches; after a swap each creature's stage follows, with a fall
// of its own. Input is locked from the beginning of a step to its end.
class FieldController : public Component {
 public:
  static constexpr int POOL_SIZE = 128;

  // Null while no level is on the screen.
  static FieldController* Instance() { return _instance.Get(); }

  // False until the start hook has built the field.
  bool IsStarted() const { return _seasonLevel != nullptr; }
  const SeasonLevel& GetLevel() const { return *_seasonLevel; }
  Board& GetBoard() { return _board; }
  const Board& GetBoard() const { return _board; }
  BaseItem* GetBaseItem(ItemCoords coords) const { return _board.Main(coords); }
  BaseItem* GetBackItem(ItemCoords coords) const { return _board.Back(coords); }
  int GetTileCount(ItemType itype) const;
  // The centre of a cell, in world units.
  Vec2 WorldPositionOf(ItemCoords coords) const;

  const MatchFinder& Matches() const { return _matches; }
  const MoveFinder& Moves() const { return _moves; }
  // False when two tiles are drawn on one spot; the step then ends with a shuffle in place of a hint.
  bool ValidatePositions() const;
  ItemsMoveController& Mover() { return _itemsMoveController; }
  TilesDestroyer& Destroyer() { return _tilesDestroyer; }
  template <class T>
  T& Stage() {
    return _stages.Get<T>();
  }

  // A swap or a step is under way.
  bool IsBusy() const;
  // Busy, or the level is over.
  bool GetInputLockedState() const;

  // True when the item has become the first of a swap.
  bool OnItemSelect(SelectableItem& item);
  void OnSelectableItemMouseEnter(SelectableItem& item);
  void ClearSelection();
  // Makes the items of these cells jump at once, in place of the hint's.
  void ForceHintItems(std::span<const ItemCoords> coordList);

  // Starts a fall. Set reasonOffiledMovement first.
  void OnCombosDestroyed();

  // Sand and nets don't grow after a move that has cleared some.
  void SpreadDamaged() { _isSpreadDamagedInThisTurn = true; }
  void NetDamaged() { _isNetDamagedInThisTurn = true; }
  bool IsSpreadDamagedInThisTurn() const { return _isSpreadDamagedInThisTurn; }
  bool IsNetDamagedInThisTurn() const { return _isNetDamagedInThisTurn; }
  // Takes the root away once all four of its quarters are worn down.
  void OnRootDamaged(ItemCoords coords);

  // The next tap calls back once: with the chosen item, or with null when it is no target.
  using SelectionCallback = std::function<void(BaseItem*)>;
  void PrepareSelectionMode(SelectionCallback callback, SelectionModList setCurrentMod);
  // Both cancel the choice; the second calls back with null.
  void ResetSelectionMode();
  void EndSelectionMode();
  bool GetSelectionModeState() const { return _isSelectionMode; }
  // A press on an item that is not selectable but takes presses itself: a cabbage.
  void OnAnotherItemSelect(BaseItem& item);

  // The pitchfork: prepare when the target is chosen, use when it strikes, end when it has struck and the
  // callback has come.
  void PrepareHoop(BaseItem& item, Action onTileDestroyed);
  void UseHoop();
  void EndHoop();
  bool GetHoopUsage() const { return wasTargetOfHoop.has_value(); }

  // The plow: answers the items to report as it reaches them. With none, the callback comes from this call.
  std::vector<Ref<BaseItem>> UseDolphin(ItemCoords coords, Action onTilesDestroyed);
  void ReportDolphinCollides(const Ref<BaseItem>& item);
  void ReportDolphinFinished();
  // Once the plow's hits are done: clears the cabbages if it has killed the last butterfly.
  void CheckDolphinMessCabages();
  bool GetDolphinUsage() const { return wasTargerOfDolphin.has_value(); }

  // The tornado: shuffles and calls back, perhaps at once. End it when that is done and the spin is over.
  void UseTornado(Action onFieldMixed);
  void EndTornado();

  // Prizes: plain tiles become supertiles.
  void UpdateRandomTile(FigureType newSuperType);
  std::vector<ItemCoords> GetRandomTilesForSuperTypeUpgrade(int number, int order) const;
  void UpdateSuperTileTypes(std::span<const std::pair<ItemCoords, FigureType>> items);

  // Moves on to the next level without a result.
  Routine WaitAndLoadNext();

  // A fall has come to rest with nothing more to destroy, and hands this reason to the stages.
  Event<ReasonsOfAMess> OnFieldSettled;
  // After the goals have been told.
  Event<> OnStepEnded;

  Ref<TilePoolController> PoolController;
  Ref<bw::TaskController> TaskController;
  Ref<FieldTutorialsContoller> TutorialsContoller;
  Ref<bw::FieldGenerator> FieldGenerator;
  Ref<FieldParticlesController> ParticlesController;
  // Holds the layers and the effects. Cell (0, 0) is its origin.
  Ref<Node> FieldParent;

  ReasonsOfAMess reasonOffiledMovement = ReasonsOfAMess::None;
  SelectionModList currentSelectionMode = SelectionModList::None;
  // Plain tiles destroyed since the hives last counted them.
  int TilesDestroyedInTurn = 0;
  // A stage has lost the level: no further stage runs, and the step never ends.
  bool blockGameTillLoose = false;
  // Where this step's pitchfork or plow was aimed.
  std::optional<ItemCoords> wasTargetOfHoop;
  std::optional<ItemCoords> wasTargerOfDolphin;

 private:
  // What one step has used of its allowances. With too few colours, or too few chips, these would never end.
  struct StepCounts {
    int cascades = 0;
    int winRounds = 0;
    int shuffles = 0;
  };

  void Bind(Binder& bind) override;
  void OnCreate() override { _instance = this; }
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnPrepareDraw() override;

  static void InformAppLevelInfo();
  static std::shared_ptr<const SeasonLevel> LoadLevel();

  void TrySwapWith(SelectableItem& item);
  void Swap(SelectableItem& item1, SelectableItem& item2, Action onSwapFinished);
  void OnSwapEnded(SelectableItem& first, SelectableItem& second);

  void OnWinLevel() { _isWinMode = true; }
  void BeginStep();
  void DestoyCombos(const ComboInfoContainer& comboItems);
  void MoveBottom();
  void OnItemsGenerated();
  // These two answer whether they have started a destruction.
  bool DestroyWhatIsDue(ComboInfoContainer combos);
  bool FireRemainingSuperTiles();
  void OnStepFinished(ReasonsOfAMess result);
  Routine EndStep();

  void StartHint(CellSwap move);
  // True when it has started a shuffle.
  bool HintOrMix();
  void MixField(Action onFieldMixed);
  void OnFieldMixed();

  void ChooseBoosterTarget(SelectableItem& item);
  void OnCellClick(Vec2 pos);
  void FinishSelection(BaseItem* item);
  void EndBoosterSequence(ReasonsOfAMess reason);

  static inline Ref<FieldController> _instance;

  Ref<AudioSource> _mainAudioSource;
  std::shared_ptr<const SeasonLevel> _seasonLevel;
  Board _board;
  MatchFinder _matches{_board};
  MoveFinder _moves{_board};
  ItemsMoveController _itemsMoveController;
  TilesDestroyer _tilesDestroyer{*this};
  StageSequence _stages{*this};
  FieldHint _hint;
  bool _tilesHaveEyes = false;

  Ref<SelectableItem> _selectedItem;
  SelectionCallback _selectionModeCallback;
  bool _isSelectionMode = false;

  StepCounts _step;
  bool _isStepRunning = false;
  // The player's swap has matched and the stages are still to come; the stages have begun.
  bool _isStepByPlayer = false;
  bool _moveStarted = false;
  bool _isWinMode = false;
  bool _isSpreadDamagedInThisTurn = false;
  bool _isNetDamagedInThisTurn = false;
};

}  // namespace bw
