#pragma once

#include <string>

#include "field/items/selectable_item.h"

namespace bw {

class Animator;

// An obstacle that stays in its cell and loses one grade to each plain hit. Its template names its
// "pictures", weakest first, and the effect that throws its "debris".
class GradedItem : public SelectableItem {
 public:
  void SetLevel(int level);
  int GetLevel() const { return _level; }

  void RefreshGraphics() final;
  bool IsCanSelect() const final { return false; }

 protected:
  // Takes a grade off, and answers whether none is left.
  bool LoseGrade() { return --_level <= 0; }
  // Shows the grade that is left, or lets the item crumble away. Calls back when the animation has ended,
  // or at once when there is none; a hit on an item that is already crumbling calls back at once.
  void ShowHit(bool animated = true, Action onEnd = nullptr);

 private:
  void Bind(Binder& bind) final;

  Ref<Animator> _animator;
  std::vector<std::string> _pictures;
  std::string _debris;
  int _level = 1;
  bool _isCrumbling = false;
};

}  // namespace bw
