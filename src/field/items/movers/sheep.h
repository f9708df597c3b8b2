#pragma once

#include <vector>

#include "field/items/selectable_item.h"

namespace bw {

class Animator;
class Text;

// Counts the player's moves, and at 0 turns the ring of its eight neighbours. Its programme of counts and
// directions repeats. A hit stuns it for one move; it never leaves the field.
class Sheep final : public SelectableItem {
 public:
  enum class SheepConditions { Idle, Stunned, MixClockWise, MixCounterClockWise };

  // Counts of 0 are left out. With none left the sheep never turns.
  void SetSheepRules(const std::vector<int>& quantity, const std::vector<bool>& isClockWise);
  // A move has passed. True when the sheep turns now; it goes on turning until UpdateNextTurn.
  bool SheepTurn();
  void UpdateNextTurn();
  bool ClockWiseRotation() const { return _programme[_currentStepNumber].isClockWise; }
  int GetStepsLeft() const { return _stepsLeft; }

  bool IsCanSelect() const override { return false; }
  void Damage(TilesDestroyer& destroyer) override;
  void DamageAsCenter(TilesDestroyer& destroyer) override { Damage(destroyer); }
  void DamageAsNearItem(TilesDestroyer& destroyer) override { Damage(destroyer); }

  // Takes it off the field, which no hit does.
  void DamageFinal(TilesDestroyer& destroyer);

 private:
  struct Step {
    int quantity;
    bool isClockWise;
  };

  void Bind(Binder& bind) override;
  void SetStatus(SheepConditions status);
  void RefreshVisualData();

  std::vector<Step> _programme;
  std::size_t _currentStepNumber = 0;
  int _stepsLeft = 0;
  SheepConditions _sheepStatus = SheepConditions::Idle;
  Ref<Animator> _animator;
  Ref<Text> _turnsText;
  Ref<Image> _arrow;
  Ref<Animator> _arrowAnimator;
};

}  // namespace bw
