#pragma once

#include "field/items/movers/leaping_item.h"

namespace bw {

class Text;

// Sits on a cabbage and shows its lives. Wherever it lands, it wraps the chips around in cocoons. It is on
// none of the board's layers.
class CabbageButterfly final : public LeapingItem {
 public:
  int GetButterflyLevel() const { return _butterflyLevel; }
  void SetButterflyLevel(int level);
  void HitButterfly();
  bool CheckSelfdestroy() const { return _butterflyLevel <= 0; }
  // Counts for the goal, and leaves.
  void Selfdestroy();

 private:
  void Bind(Binder& bind) override;
  void OnLanded() override;
  void SpawnCocoons() const;

  Ref<Text> _livesText;
  int _butterflyLevel = 0;
};

}  // namespace bw
