/*
 * Counts down the level's goals and adds up the score as destroyed items are reported. A typical
 * report takes one from a matching goal, adds points and ends in FinishReport, which tests for a
 * win and redraws the score bar. Counts in _taskValues drop at once, while the goal panel is
 * redrawn when the flying picture lands, so the panel can lag behind. Init must run before the
 * first report, since it fills the goals and sets up the panel, particles and bar.
 */
#include "level/task_controller.h"

#include <algorithm>

#include "app/app_controller.h"
#include "app/sound/sound_manager.h"
#include "base/text.h"
#include "engine/scene/binder.h"
#include "engine/services.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "field/items/tile.h"
#include "level/boosters/bonuses_controller.h"
#include "level/hud/progress_bar_controller.h"
#include "level/hud/task_panel_controller.h"
#include "level/particles/task_particles_controller.h"
#include "level/particles/task_star_emmiter.h"
#include "level/windows/field_windows_helper.h"
#include "level_data/season_level.h"
#include "progress/user_data_holder.h"
#include "social/games/google_achievements_helper.h"

namespace bw {

using namespace GameConstants;
using enum TaskPointsType;

namespace {

constexpr float SCORE_SOUND_INTERVAL = 0.3f;
constexpr float SMALL_PARTICLE = 0.7f;
constexpr int PARTICLES_POOL_SIZE = 64;

// Each family of goals lists "any colour" and then the seven colours in the order of the tiles.
TaskType ColorGoal(TaskType anyColor, ItemType type) {
  // Types outside the seven colours fall back to the family's first entry. The sum below rests on
  // the numeric values of both enums, so a new entry between a family's first goal and its colours
  // would shift them.
  if (type < ItemType::TileRed || type > ItemType::TileWhite) return anyColor;
  return static_cast<TaskType>(static_cast<int>(anyColor) + static_cast<int>(type));
}

TaskType BottomItemGoal(ItemType type) {
  switch (type) {
    case ItemType::Manure:
      return TaskType::Manure;
    case ItemType::Bailer:
      return TaskType::Bailer;
    case ItemType::Glove:
      return TaskType::Glove;
    case ItemType::Hose:
      return TaskType::Hose;
    default:
      return TaskType::BottomItem;
  }
}

int BasePoints(const Tile& tile) {
  if (tile.IsExplosive() || tile.IsSuperLong()) return 0;
  return tile.IsSuperTile() ? LONG_POINTS : TILE_POINTS;
}

int CountAt(const TaskController::Goals& goals, int index) {
  // With two goals, index 2 gives 0. The index itself must be 0 or more.
  return index < static_cast<int>(goals.size()) ? goals.begin()[index].second : 0;
}

}  // namespace

TaskType TaskController::GetTaskTypeFromItemColor(ItemType type) {
  return ColorGoal(TaskType::AnyColor, type);
}

TaskType TaskController::TileToRabbitTaskType(ItemType type) {
  return ColorGoal(TaskType::RabbitAll, type);
}

void TaskController::Bind(Binder& bind) {
  bind.Own(_achievements);
  bind.Anywhere(_bonusesController, "BottomBar");
  bind.Anywhere(_taskPanel, "Goals");
  bind.Anywhere(_progressBar, "Score");
  bind.Anywhere(_particles, "GoalParticles");
  bind.Anywhere(_emmiter, "BonusStars");
  bind.Anywhere(_windowsHelper, "Hud");
  bind.Anywhere(_stepsText, "MovesLeft");
  bind.Anywhere(_looseButton, "CheatLose");
  bind.Anywhere(_winButton, "CheatWin");
}

void TaskController::OnEnable() {
  // Leaves one move, so that the next step, unless it wins, ends in the usual offer of more moves.
  Listen(_looseButton->OnClick, [this] { SetSteps(1); });
  Listen(_winButton->OnClick, &TaskController::OnWinButtonPressed);
}

void TaskController::Init(const SeasonLevel& level, float scale) {
  _terms = level.terms;
  // _currentTask keeps the targets for the whole level, while _taskValues is counted down towards
  // 0.
  _currentTask = _taskValues = level.tasks;
  _maxSnails = level.generator.maxSnails;
  _maxRabbits = level.generator.maxRabbits;
  _maxBees = level.generator.maxBees;
  SetSteps(_terms.moves + UserDataHolder::ConsumeEverydayGiftMoves());
  _taskPanel->Init(_currentTask);
  _particles->Init(PARTICLES_POOL_SIZE, scale);
  _progressBar->Init(_terms);
  _progressBar->RefreshProgressBar(_points);

  const bool showCheats = AppController::GetInstance().EnableTestCheats();
  _looseButton->SetActive(showCheats);
  _winButton->SetActive(showCheats);
  _achievements->StartRoutine(_achievements->ReportAchievementProgress());
}

void TaskController::ReportTileDamaged(Tile& tile) {
  int points = BasePoints(tile);
  const TaskType colorGoal = GetTaskTypeFromItemColor(tile.Type);
  CountTile(TaskType::AnyColor, tile);
  // One tile can count both for AnyColor and for its own colour. A colour goal replaces the base
  // points instead of adding to them: a supertile that counts for one gives TILE_TARGET_POINTS,
  // not LONG_POINTS. AnyColor leaves the points as they were.
  if (colorGoal != TaskType::AnyColor && CountTile(colorGoal, tile)) points = TILE_TARGET_POINTS;
  if (tile.IsWithWorm() && Count(TaskType::UpperItem1, tile.Coords)) {
    points += UPPER_POINTS;
    _achievements->ReportWormDestroyed();
  }
  // Worm and bug are tested apart, so a tile with both can earn UPPER_POINTS twice, each time on
  // condition that the goal is still open.
  if (tile.IsWithRedBug() && Count(TaskType::UpperItem2, tile.Coords, SMALL_PARTICLE)) points += UPPER_POINTS;
  if (points > 0) PlayScoreSound();
  _achievements->ReportTileDestroyed(tile.Type);
  AddPointsWithAnimation(points, tile.Coords, Base);
  FinishReport();
}

void TaskController::ReportSnailDestroyed(Tile& snail) {
  AddPointsWithAnimation(SNAIL_POINTS, snail.Coords, Back);
  Count(TaskType::SnailAll, snail.Coords);
  const TaskType colorGoal = ColorGoal(TaskType::SnailAll, snail.Type);
  if (colorGoal != TaskType::SnailAll) Count(colorGoal, snail.Coords);
  FinishReport();
}

// Unlike a snail, a rabbit counts for one goal at most.
void TaskController::ReportRabbitDestroyed(Tile& rabbit) {
  AddPointsWithAnimation(RABBIT_POINTS, rabbit.Coords, Back);
  const TaskType colorGoal = TileToRabbitTaskType(rabbit.Type);
  // Asks the targets, not what is left, so a rabbit whose colour is listed belongs to that goal
  // even after it is reached. With goals for red rabbits and for RabbitAll, a red one does not
  // lower RabbitAll, but one of another colour does.
  if (_currentTask.Contains(colorGoal)) {
    Count(colorGoal, rabbit.Coords, SMALL_PARTICLE);
  } else if (TakeOne(TaskType::RabbitAll)) {
    _particles->EmmitRabbitParticle(rabbit.Coords, colorGoal, _taskPanel->GetTargetPos(TaskType::RabbitAll),
                                    RedrawOnLanding(TaskType::RabbitAll));
  }
  FinishReport();
}

void TaskController::ReportBottomItemDestroyed(BaseItem& item) {
  ReportCounted(BottomItemGoal(item.Type), item, BOTTOM_ITEM_POINTS, Base);
}

void TaskController::ReportBackItemDestroyed(BaseItem& item) {
  // Must come before the count: for the last stone GetTaskCount is 1 here but 0 after
  // ReportCounted, and the achievement would miss it.
  if (GetTaskCount(TaskType::BackItem) > 0) _achievements->ReportStoneDestroyed();
  ReportCounted(TaskType::BackItem, item, BACK_ITEM_POINTS, Back, SMALL_PARTICLE);
}

void TaskController::ReportAcornDestroyed(BaseItem& acorn) {
  ReportCounted(TaskType::Acorn, acorn, ACORN_POINTS, Back);
}

void TaskController::ReportAcorn2Destroyed(BaseItem& acorn) {
  ReportCounted(TaskType::Acorn2, acorn, ACORN_POINTS, Back);
}

void TaskController::ReportMoleDestroyed(BaseItem& mole) {
  ReportCounted(TaskType::Mole, mole, MOLE_POINTS, Back);
}

void TaskController::ReportCabbageButterflyDestroyed(BaseItem& cabbageButterfly) {
  ReportCounted(TaskType::CabbageButterfly, cabbageButterfly, CABBAGE_BUTTERFLY_POINTS, Back);
}

void TaskController::ReportCropDestroyed(const ItemCoords& coords, CropType type) {
  if (TakeOne(TaskType::Crop)) {
    _particles->EmmitCropParticle(coords, _taskPanel->GetTargetPos(TaskType::Crop), type,
                                  RedrawOnLanding(TaskType::Crop));
    AddPointsWithAnimation(CROP_POINTS, coords, Back);
  }
  FinishReport();
}

void TaskController::ReportRootDestroyed(BaseItem& secondRoot) {
  // Steps from the item's cell to the root's four cells, with y growing downwards. Each cell shows
  // a whole quarter of the points, so a remainder of the division is not paid. The goal drops by
  // one for the whole root.
  constexpr ItemCoords QUARTERS[] = {{-1, 0}, {0, 0}, {-1, 1}, {0, 1}};
  for (const ItemCoords quarter : QUARTERS) {
    AddPointsWithAnimation(ROOT_POINTS / 4, secondRoot.Coords + quarter, Back);
  }
  Count(TaskType::Root, secondRoot.Coords);
  FinishReport();
}

void TaskController::ReportCrowDestroyed(BaseItem& crow) {
  AddPointsWithAnimation(CROW_POINTS, crow.Coords, Back);
  Count(TaskType::Crow, crow.Coords);
  FinishReport();
}

void TaskController::ReportLocustDamaged(BaseItem& item, int level) {
  AddPointsWithAnimation(level == 1 ? LOCUST1_POINTS : LOCUST2_POINTS, item.Coords, Base);
  // No goal is counted for a locust, so the bar is redrawn without the win test.
  _progressBar->RefreshProgressBar(_points);
}

void TaskController::ReportBeeDamaged(BaseItem& item) {
  // Without a bee goal the points are paid here and ReportCounted adds none. With one they come
  // from ReportCounted, and stop once the goal is reached.
  if (!_currentTask.Contains(TaskType::Bee)) AddPointsWithAnimation(BEE_POINTS, item.Coords, Base);
  ReportCounted(TaskType::Bee, item, BEE_POINTS, Back);
}

void TaskController::ReportBee2Damaged(BaseItem& item) {
  AddPointsWithAnimation(BEE_2_POINTS, item.Coords, Base);
  FinishReport();
}

void TaskController::ReportStepStarted() {
  SetSteps(GetCurrentMoves() - 1);
  ++UsedSteps;
}

void TaskController::SetTaskCount(TaskType type, int count) {
  // A goal that the level lacks is not added, as it would become one more condition for the win.
  if (!_taskValues.Contains(type)) return;
  _taskValues.Set(type, count);
  _taskPanel->RefreshText(type, count);
}

int TaskController::GetStars() const {
  // Each limit reached is worth one star: with limits of 1000, 2000 and 3000, a score of 2500
  // gives 0 + 1 + 1 = 2.
  return (_points >= _terms.gold) + (_points >= _terms.silver) + (_points >= _terms.bronze);
}

bool TaskController::CheckTileInTasks(Tile& tile) const {
  return _currentTask.Contains(GetTaskTypeFromItemColor(tile.Type));
}

int TaskController::GetTermTaskNumber(int taskIndex) const {
  return CountAt(_currentTask, taskIndex);
}

int TaskController::GetTaskNumber(int taskIndex) const {
  return CountAt(_taskValues, taskIndex);
}

void TaskController::ChangeMoves(int delta) {
  _steps += delta;
  RefreshStepsText();
}

void TaskController::SetInfintyMoves(bool enabled) {
  _infinityMode = enabled;
  RefreshStepsText();
}

void TaskController::SetSteps(int steps) {
  // Infinity mode leaves the real count untouched for when it is switched off. Listeners still get
  // the number passed in, such as 98 when a step starts.
  if (!_infinityMode) _steps = steps;
  OnMovesChanged.Raise(steps);
  RefreshStepsText();
}

void TaskController::RefreshStepsText() {
  _stepsText->SetText(_infinityMode ? "∞" : ToText(_steps));
}

// False when the level does not have the goal, or has reached it.
bool TaskController::TakeOne(TaskType goal) {
  int* left = _taskValues.Find(goal);
  if (!left || *left < 1) return false;
  // In infinity mode the call still succeeds, so pictures fly and points are paid, but the goal
  // does not run down.
  if (!_infinityMode) --*left;
  return true;
}

bool TaskController::Count(TaskType goal, const ItemCoords& coords, float particleScale) {
  if (!TakeOne(goal)) return false;
  _particles->EmmitParticle(coords, goal, _taskPanel->GetTargetPos(goal), RedrawOnLanding(goal),
                            particleScale);
  return true;
}

// A chip flies in its own colour, whichever goal it counts for. A supertile goes up in its blast.
bool TaskController::CountTile(TaskType goal, Tile& tile) {
  if (tile.IsExplosive() || !TakeOne(goal)) return false;
  // No picture flies for a supertile, so there is no landing to wait for and the panel is redrawn
  // at once.
  if (tile.IsSuperTile()) {
    DicreaseDispalyedNumber(goal);
  } else {
    _particles->EmmitParticle(tile.Coords, GetTaskTypeFromItemColor(tile.Type),
                              _taskPanel->GetTargetPos(goal), RedrawOnLanding(goal));
  }
  return true;
}

// For the items that score only while their goal is open.
void TaskController::ReportCounted(TaskType goal, BaseItem& item, int points, TaskPointsType style,
                                   float particleScale) {
  if (Count(goal, item.Coords, particleScale)) AddPointsWithAnimation(points, item.Coords, style);
  FinishReport();
}

Action TaskController::RedrawOnLanding(TaskType goal) {
  // The goal is captured because the picture may show another one: a red chip that counts for
  // AnyColor flies as red. The callback also holds a plain `this`, so the controller must outlive
  // the particles in flight.
  return [this, goal] { DicreaseDispalyedNumber(goal); };
}

void TaskController::DicreaseDispalyedNumber(TaskType goal) {
  // Read at the landing, not at the launch: with 5 left and three chips in flight the count is
  // already 2, and the first landing shows 2.
  const int left = GetTaskCount(goal);
  _taskPanel->RefreshText(goal, left);
  _taskPanel->PlayLanding(goal);
  if (left <= 0) SoundManager::PlaySound(SoundType::TargetsAll);
}

void TaskController::AddPointsWithAnimation(int points, const ItemCoords& coords, TaskPointsType style) {
  // The score rises at once but the bar does not, so callers must refresh it, through FinishReport
  // or directly.
  _points += points;
  _particles->EmmitPoints(points, coords, style);
}

void TaskController::PlayScoreSound() {
  // One blast can break many tiles. The flag lets a single sound through and stays down until
  // AllowScoreSound raises it 0.3 s later.
  if (!_isCanPlayScoreSound) return;
  SoundManager::PlaySound(SoundType::Score);
  _isCanPlayScoreSound = false;
  StartRoutine(AllowScoreSound());
}

Routine TaskController::AllowScoreSound() {
  co_await Seconds(SCORE_SOUND_INTERVAL);
  _isCanPlayScoreSound = true;
}

void TaskController::FinishReport() {
  CalculateTask();
  _progressBar->RefreshProgressBar(_points);
}

void TaskController::CalculateTask() {
  // An empty list passes too, so a level without goals is won at the first test. TakeOne stops at
  // 0, and SetTaskCount must not be given less, since -1 would not pass.
  if (std::ranges::all_of(_taskValues, [](const auto& goal) { return goal.second == 0; })) Win();
}

}  // namespace bw
