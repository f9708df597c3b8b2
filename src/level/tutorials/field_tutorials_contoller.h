#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "level/tutorials/field_tutorial.h"
#include "level/tutorials/field_tutorial_type.h"
#include "progress/bonus_types.h"

namespace bw {

class BonusesController;
class FieldController;
class Json;
class TaskController;
class TutorialGuide;
struct TutorialCue;

// Runs the level's tutorial, if it has one; its settings are the tutorials by the names of their types. A
// tutorial restricts nothing. It shows a step, hides it as soon as the player acts, and shows the next when
// the field has come to rest or the booster that it teaches is armed or put away.
class FieldTutorialsContoller : public Component {
 public:
  // A booster is allowed from the level that teaches it.
  static bool IsCanUseBonus(BonusTypes type, int season, int level);
  // True for a type that no level teaches.
  static bool IsTutorialPassed(FieldTutorialType tutorialType, int season, int level, bool exclusive);
  static bool IsBonusTutoral(FieldTutorialType type);

  // Once the field is built.
  void Init(int season, int level);
  void ReportSwapEnded() { HideCurrentStep(); }
  void ReportStepFinished();
  // Brings the step back after a swap that made no match.
  void RepeatStep();

  bool IsTutorialComplete() const { return !_currentTutorial; }
  bool GetTutorialExists() const { return _guide.Get() != nullptr; }
  // Null while no step is shown.
  const TutorialCue* ShownCue() const;

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;

  void ShowNextStep();
  void ShowCurrentStep();
  void HideCurrentStep();
  void OnBonusChanged();
  void Abandon();
  TutorialCue MakeCue() const;

  const Json* _tutorials = nullptr;
  Ref<FieldController> _fc;
  Ref<TaskController> _taskController;
  Ref<BonusesController> _bonusesController;
  Ref<Node> _taskZone;
  Ref<Node> _hudMascot;
  // Built only on a level that teaches.
  Ref<TutorialGuide> _guide;
  std::optional<FieldTutorial> _currentTutorial;
  std::optional<BonusTypes> _taughtBonus;
};

}  // namespace bw
