/*
 * Runs the lesson of the current level from its first step to the closing message. Init picks the
 * tutorial by season and level, reads it and builds the guide; after that, reports from outside
 * and the booster events move it on, hide it or bring it back. Each time a step is shown, MakeCue
 * works it out afresh from the present board and booster state, and the guide displays the result.
 * An empty _currentTutorial means that there is no lesson or that it is over, and the entry points
 * test for that first.
 */
#include "level/tutorials/field_tutorials_contoller.h"

#include <algorithm>
#include <array>

#include "base/json.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/scene/binder.h"
#include "engine/scene/scene.h"
#include "field/field_controller.h"
#include "level/boosters/bonus_button_controller.h"
#include "level/boosters/bonuses_controller.h"
#include "level/boosters/booster_info.h"
#include "level/task_controller.h"
#include "level/tutorials/tutorial_guide.h"
#include "level/tutorials/tutorial_level_data.h"

namespace bw {
namespace {

// By BonusTypes.
constexpr std::array BONUS_TUTORIALS{FieldTutorialType::BonusSingle, FieldTutorialType::BonusLine,
                                     FieldTutorialType::Mixer};

// The position in BONUS_TUTORIALS is the value of the booster, so Mixer, third in the list, gives
// the booster with value 2. IsCanUseBonus reads the same list the other way round, which is why
// its order matters.
std::optional<BonusTypes> BonusTaughtBy(FieldTutorialType type) {
  const auto found = std::ranges::find(BONUS_TUTORIALS, type);
  if (found == BONUS_TUTORIALS.end()) return std::nullopt;
  return static_cast<BonusTypes>(found - BONUS_TUTORIALS.begin());
}

// A tutorial that is missing or faulty costs the player only the lesson.
std::optional<FieldTutorial> ReadTutorial(const Json& tutorials, FieldTutorialType type) {
  try {
    FieldTutorial tutorial(tutorials[NameOf(type)]);
    if (!tutorial.Steps.empty()) return tutorial;
    Log::Error(Format("tutorial {0}: it has no steps", NameOf(type)));
  } catch (const JsonError& error) {
    Log::Error(Format("tutorial {0}: {1}", NameOf(type), error.what()));
  }
  return std::nullopt;
}

}  // namespace

bool FieldTutorialsContoller::IsCanUseBonus(BonusTypes type, int season, int level) {
  const auto index = static_cast<size_t>(type);
  // The exclusive flag lets the teaching level itself count: BonusSingle is taught on readable
  // level 12, so its booster is usable from 12 on, not 13. A booster beyond the list is refused.
  return index < BONUS_TUTORIALS.size() && IsTutorialPassed(BONUS_TUTORIALS[index], season, level, true);
}

bool FieldTutorialsContoller::IsTutorialPassed(FieldTutorialType tutorialType, int season, int level,
                                               bool exclusive) {
  const auto rows = TutorialLevelData::All();
  const auto row = std::ranges::find(rows, tutorialType, &TutorialLevelData::GetTutorialType);
  // Back has no row, for instance, so it counts as passed everywhere.
  return row == rows.end() || row->IsPassed(season, level, exclusive);
}

bool FieldTutorialsContoller::IsBonusTutoral(FieldTutorialType type) {
  return BonusTaughtBy(type).has_value();
}

void FieldTutorialsContoller::Bind(Binder& bind) {
  _tutorials = &bind.Properties();
  bind.Anywhere(_fc, "Field");
  bind.Anywhere(_taskController, "TaskController");
  bind.Anywhere(_bonusesController, "BottomBar");
  bind.Anywhere(_taskZone, "GoalPanel");
  bind.Anywhere(_hudMascot, "TopBar/Mascot");
}

void FieldTutorialsContoller::OnEnable() {
  Listen(_bonusesController->OnBonusSelected, &FieldTutorialsContoller::OnBonusChanged);
  Listen(_bonusesController->OnBonusUseEnded, &FieldTutorialsContoller::OnBonusChanged);
  Listen(_bonusesController->OnBonuseUseStarted, &FieldTutorialsContoller::HideCurrentStep);
  // The hand made way for the booster that was armed.
  Listen(_bonusesController->OnBonusCancelled, &FieldTutorialsContoller::RepeatStep);
  // Once the level is decided there is no move left to show.
  Listen(_taskController->OnLevelWin, &FieldTutorialsContoller::Abandon);
  Listen(_taskController->OnLevelLoose, &FieldTutorialsContoller::Abandon);
}

void FieldTutorialsContoller::Init(int season, int level) {
  const FieldTutorialType type = TutorialLevelData::TypeAt(season, level);
  if (type == FieldTutorialType::None) return;
  _currentTutorial = ReadTutorial(*_tutorials, type);
  // Leaving before the guide is built keeps GetTutorialExists false for a lesson that could not be
  // read.
  if (!_currentTutorial) return;

  // Has to be set before ShowNextStep, since MakeCue chooses between a swap and a booster by it.
  _taughtBonus = BonusTaughtBy(type);
  // The goal panel is lit by each step that asks for it (the snail lesson's all do), not by the type.
  if (IsBonusTutoral(type)) _bonusesController->StartTutorialMode();
  _guide = &Instantiate<TutorialGuide>("level/tutorials/guide", GetNode());
  _guide->Init(*_fc, *_taskZone, *_hudMascot);
  ShowNextStep();
}

void FieldTutorialsContoller::ReportStepFinished() {
  // Reports may also come on levels without a lesson or after its end, when ShowNextStep would
  // read an empty optional.
  if (_currentTutorial) ShowNextStep();
}

void FieldTutorialsContoller::RepeatStep() {
  // A cue that is still on display is left alone, so its animation doesn't start over.
  if (_currentTutorial && !ShownCue()) ShowCurrentStep();
}

void FieldTutorialsContoller::OnBonusChanged() {
  // In a lesson about swaps, using a booster doesn't use up a step.
  if (_currentTutorial && _taughtBonus) ShowNextStep();
}

const TutorialCue* FieldTutorialsContoller::ShownCue() const {
  return _guide && _guide->Cue() ? &*_guide->Cue() : nullptr;
}

void FieldTutorialsContoller::ShowNextStep() {
  if (_currentTutorial->Advance()) return ShowCurrentStep();
  // The guide stays after the reset, so GetTutorialExists remains true while IsTutorialComplete
  // turns true as well.
  _guide->ShowClosingMessage(_currentTutorial->PostMessage);
  _currentTutorial.reset();
}

void FieldTutorialsContoller::ShowCurrentStep() {
  TutorialCue cue = MakeCue();
  // Another booster is armed, and its description covers the buttons.
  if (cue.button && _fc->GetSelectionModeState()) return HideCurrentStep();
  std::vector<ItemCoords> jumping;
  if (cue.swap) jumping = {cue.swap->from, cue.swap->to};
  // A target without lit cells, as in a step that names neither cell nor subject, makes no chip
  // jump.
  if (cue.target && !cue.litCells.empty()) jumping = {*cue.target};
  _fc->ForceHintItems(jumping);
  _guide->Show(std::move(cue));
}

void FieldTutorialsContoller::HideCurrentStep() {
  if (_currentTutorial) _guide->Hide();
}

void FieldTutorialsContoller::Abandon() {
  // Comes before the reset, because HideCurrentStep does nothing once the tutorial is gone. No
  // closing message is shown on this path.
  HideCurrentStep();
  _currentTutorial.reset();
}

TutorialCue FieldTutorialsContoller::MakeCue() const {
  const TutorialStepObject& step = _currentTutorial->CurrentStep();
  if (!_taughtBonus) return TutorialCue::ForSwap(step, _fc->GetBoard());

  // Some other booster being armed doesn't count: its selection mode differs from that of the one
  // taught.
  const bool isArmed = _fc->GetSelectionModeState() &&
                       _fc->currentSelectionMode == BoosterInfo::Of(*_taughtBonus).selectionMode;
  if (isArmed && !step.IsBonusSelect)
    return TutorialCue::ForTarget(step, _fc->GetBoard(), _taughtBonus == BonusTypes::LineVertical);
  // Also for a player who has made a move in place of arming it: there is no target to choose yet.
  TutorialCue cue;
  // The words come from the first step even if the count is further on, while the button stands in
  // place of a target.
  cue.tip = _currentTutorial->Steps.front().Tip;
  cue.button = &_bonusesController->GetButton(*_taughtBonus).GetNode();
  return cue;
}

}  // namespace bw
