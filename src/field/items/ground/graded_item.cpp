/*
 * Turns the grade left after a hit into a picture, an animation and debris. Subclasses call
 * LoseGrade first and ShowHit after it, since ShowHit reads the level to choose between the next
 * picture and crumbling.
 */
#include "field/items/ground/graded_item.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/scene/binder.h"
#include "engine/widgets/image.h"
#include "field/field_controller.h"
#include "level/effects/field_particles_controller.h"

namespace bw {

void GradedItem::Bind(Binder& bind) {
  SelectableItem::Bind(bind);
  bind.Own(_animator);
  bind.Read(_pictures, "pictures");
  bind.Read(_debris, "debris");
  // RefreshGraphics picks an entry by index and needs at least one.
  if (_pictures.empty()) bind.Fail("a graded item needs \"pictures\"");
}

void GradedItem::SetLevel(int level) {
  _level = level;
  RefreshGraphics();
}

void GradedItem::RefreshGraphics() {
  // With three pictures, level 5 shows the third, and level 0 or less the first.
  MainSprite->SetPicture(_pictures[std::clamp(_level, 1, static_cast<int>(_pictures.size())) - 1]);
}

void GradedItem::ShowHit(bool animated, Action onEnd) {
  const auto end = [&onEnd] {
    if (onEnd) onEnd();
  };
  if (_isCrumbling) return end();
  _isCrumbling = _level <= 0;
  MyFieldController->ParticlesController->Emit(_debris, Coords, _isCrumbling ? 9 : 5);
  if (_isCrumbling) {
    GetNode().takesInput = false;
    // The callback runs before the node is destroyed, because it may still use the item. Crumbling
    // is animated even when animated is false.
    return _animator->Play("Vanish", [node = Ref(&GetNode()), onEnd = std::move(onEnd)] {
      if (onEnd) onEnd();
      node->Destroy();
    });
  }
  RefreshGraphics();
  if (!animated) return end();
  if (onEnd) return _animator->Play("Decrease", std::move(onEnd));
  _animator->Play("Decrease");
}

}  // namespace bw
