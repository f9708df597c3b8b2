#pragma once

#include <vector>

#include "base/ref.h"

namespace bw {

class SelectableItem;

// Makes the items of a possible move jump when the player has done nothing for a while.
class FieldHint {
 public:
  static constexpr float HINT_TIME = 5;

  // Whatever was jumping stops.
  void SetItems(std::vector<Ref<SelectableItem>> items);
  void StartHint(float wait);
  void StopHint();
  // Makes the items jump now, whatever the timer says.
  void Jump() const;
  void Update(bool isInputLocked);

 private:
  void StopJumps() const;

  std::vector<Ref<SelectableItem>> _hintingItems;
  float _timeLeft = 0;
  bool _isArmed = false;
};

}  // namespace bw
