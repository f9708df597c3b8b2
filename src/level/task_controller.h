#pragma once

#include "base/ordered_map.h"
#include "engine/scene/component.h"
#include "level/final_bonus.h"
#include "level/particles/task_points_type.h"
#include "level_data/crop_type.h"
#include "level_data/item_type.h"
#include "level_data/level_terms.h"
#include "level_data/task_type.h"

namespace bw {

class BaseItem;
class BonusesController;
class Button;
class FieldWindowsHelper;
class GoogleAchievementsHelper;
class ProgressBarController;
class TaskPanelController;
class TaskParticlesController;
class TaskStarEmmiter;
class Text;
class Tile;
enum class EndMovesWindowResut;
struct AdditionalMovesInfo;
struct ItemCoords;
struct LevelEndData;
struct SeasonLevel;

// The rules of the level being played: its goals, moves and score, and the one result that it ends with. The
// field's items report here when they are destroyed, and the field reports the start and end of each step.
// Counting is in task_controller.cpp; offers, the final bonus and the result in task_controller_ending.cpp.
class TaskController : public Component {
 public:
  using Goals = OrderedMap<TaskType, int>;

  // From here down the head-up display warns the player.
  static constexpr int FEW_MOVES = 5;

  // Null outside the level screen.
  static TaskController* Instance() { return _instance.Get(); }
  static TaskType GetTaskTypeFromItemColor(ItemType type);
  static TaskType TileToRabbitTaskType(ItemType type);

  // `scale` is the size of a field unit on the level screen's layers.
  void Init(const SeasonLevel& level, float scale);

  void ReportTileDamaged(Tile& tile);
  void ReportSnailDestroyed(Tile& snail);
  void ReportRabbitDestroyed(Tile& rabbit);
  void ReportBottomItemDestroyed(BaseItem& item);
  void ReportBackItemDestroyed(BaseItem& item);
  void ReportAcornDestroyed(BaseItem& acorn);
  void ReportAcorn2Destroyed(BaseItem& acorn);
  // The cell is the crop's top left one.
  void ReportCropDestroyed(const ItemCoords& coords, CropType type);
  void ReportMoleDestroyed(BaseItem& mole);
  // The item stands in the root's top right cell.
  void ReportRootDestroyed(BaseItem& secondRoot);
  void ReportCrowDestroyed(BaseItem& crow);
  void ReportCabbageButterflyDestroyed(BaseItem& cabbageButterfly);
  void ReportLocustDamaged(BaseItem& item, int level);
  void ReportBeeDamaged(BaseItem& item);
  void ReportBee2Damaged(BaseItem& item);
  void ReportStepStarted();
  void ReportStepFinished();

  // What is left of a goal; 0 when the level does not have it.
  int GetTaskCount(TaskType type) const { return _taskValues.Get(type); }
  // Does not run the win test.
  void SetTaskCount(TaskType type, int count);
  int GetMaxSnailsOnField() const { return _maxSnails; }
  int GetMaxRabbitsOnField() const { return _maxRabbits; }
  int GetMaxBeesOnField() const { return _maxBees; }

  int GetCurrentMoves() const { return _infinityMode ? INFINITE_MOVES : _steps; }
  int GetPoints() const { return _points; }
  int GetStars() const;
  const Goals& GetCurrentTask() const { return _currentTask; }
  const Goals& GetTaskValues() const { return _taskValues; }
  const LevelTerms& GetCurrentTerms() const { return _terms; }
  bool GetIsWinState() const { return _isWin; }
  // Lost by any road, leaving the level included.
  bool GetIsLooseState() const { return _isLoose; }
  // Won, and the final bonus has yet to be paid out.
  bool IsWinPending() const { return _isWin && !_isWinRecorded; }
  bool IsInfintyMovesMode() const { return _infinityMode; }
  bool CheckTileInTasks(Tile& tile) const;
  // The target, and what is left, of the goal at that position; 0 past the last goal.
  int GetTermTaskNumber(int taskIndex) const;
  int GetTaskNumber(int taskIndex) const;

  void ChangeMoves(int delta);
  void SetInfintyMoves(bool enabled);
  void GiveMovesForVideo();

  // Each sets `openedBribeWindow` and clears `bribeResult`; wait until the first is false, then read the
  // second. A won level is let off without a window, and a lost one is refused without one. A refusal is
  // final: no later offer opens.
  void ShowBribeExplosionWindow();
  void ShowBribeSnailsWindow();
  void OnBribeWindowClosed(bool paid);
  // Neither does anything once the level is won or lost.
  void ReportTileExplosion();
  void LooseBySnail();
  // False once the level's outcome is settled or an offer is open.
  bool CanLeave() const;
  // The player gives up: the level counts as lost from now on, but no result is stored.
  void ReportLevelLeft();
  static void ReturnToMap();

  const AdditionalMovesInfo& GetAdditionalMoves() const;
  void OnEndMovesWindowClosed(EndMovesWindowResut result);

  // The final bonus's stars report here as they leave and as they arrive.
  void ReportStarEmmited();
  void ReportStarDeleted(bool lastStar);

  Event<> OnLevelWin;
  Event<> OnLevelLoose;
  Event<int> OnMovesChanged;

  int UsedSteps = 0;
  bool openedBribeWindow = false;
  bool bribeResult = false;

 private:
  static constexpr int INFINITE_MOVES = 99;

  void Bind(Binder& bind) override;
  void OnCreate() override { _instance = this; }
  void OnEnable() override;

  void SetSteps(int steps);
  void RefreshStepsText();
  bool TakeOne(TaskType goal);
  bool Count(TaskType goal, const ItemCoords& coords, float particleScale = 1);
  bool CountTile(TaskType goal, Tile& tile);
  void ReportCounted(TaskType goal, BaseItem& item, int points, TaskPointsType style,
                     float particleScale = 1);
  Action RedrawOnLanding(TaskType goal);
  void DicreaseDispalyedNumber(TaskType goal);
  void AddPointsWithAnimation(int points, const ItemCoords& coords, TaskPointsType style);
  void PlayScoreSound();
  Routine AllowScoreSound();
  void FinishReport();
  void CalculateTask();
  void Win();

  bool IsDecided() const;
  void OnWinButtonPressed();
  void FinalLevel();
  void EndLevel();
  void Loose();
  void FireOnLevelLooseEvent();
  void TryLooseNormalMode();
  void GiveAdditionalMoves();
  bool BeginBribe();
  LevelEndData MakeEndData() const;

  static inline Ref<TaskController> _instance;

  Ref<BonusesController> _bonusesController;
  Ref<TaskPanelController> _taskPanel;
  Ref<ProgressBarController> _progressBar;
  Ref<TaskParticlesController> _particles;
  Ref<TaskStarEmmiter> _emmiter;
  Ref<FieldWindowsHelper> _windowsHelper;
  Ref<GoogleAchievementsHelper> _achievements;
  Ref<Text> _stepsText;
  Ref<Button> _looseButton;
  Ref<Button> _winButton;

  LevelTerms _terms;
  Goals _currentTask;
  Goals _taskValues;
  int _maxSnails = 0;
  int _maxRabbits = 0;
  int _maxBees = 0;
  int _steps = 0;
  int _fakeSteps = 0;
  int _points = 0;
  FinalBonus _finalBonus;
  int _movesPurchasedCount = 0;
  bool _isCanPlayScoreSound = true;
  bool _infinityMode = false;
  bool _isWin = false;
  bool _isLoose = false;
  bool _isFinalStarted = false;
  bool _isWinRecorded = false;
  bool _isOfferOpen = false;
  bool _isBribeRefused = false;
};

}  // namespace bw
