/*
 * Gives a rider the ways of a bee: which items can seat it, what a hit does to it and how it looks
 * in flight. Seats are reached through AsBeeAvailable, and an item that gives null there cannot
 * carry a bee. Its level decides both the pictures and whether a hit costs the helmet or the bee
 * itself.
 */
#include "field/items/riders/bee.h"

#include <algorithm>

#include "base/text.h"
#include "engine/animation/animator.h"
#include "engine/scene/binder.h"
#include "engine/widgets/image.h"
#include "field/field_controller.h"
#include "field/tiles_destroyer.h"
#include "level/effects/field_particles_controller.h"
#include "level/task_controller.h"

namespace bw {
namespace {

constexpr int HELMET_LEVEL = 2;
// The template's images, named like the ends of their pictures' names.
constexpr const char* PARTS[] = {"wing_left", "wing_right", "body", "eyes"};

}  // namespace

void Bee::Bind(Binder& bind) {
  Rider::Bind(bind);
  for (const char* part : PARTS) bind.Child(_parts.emplace_back(), part);
}

void Bee::MarkCarrier(BaseItem& carrier, bool on) const {
  if (IBeeAvailable* seat = carrier.AsBeeAvailable()) seat->SetBeeState(on);
}

bool Bee::IsBlockedBy(BaseItem* item) {
  const IBeeAvailable* seat = item ? item->AsBeeAvailable() : nullptr;
  // No item at all, or one without a seat, counts as blocking too.
  return !seat || !seat->CanBeeFlyAway();
}

bool Bee::CanStepOn(BaseItem& item, const BaseItem* backItem, const BeeInfo& beeInfo) {
  // A lair on the back layer rules the cell out, whatever the item above it would allow.
  if (backItem && (backItem->Type == ItemType::SnailLair || backItem->Type == ItemType::RabbitLair))
    return false;
  const IBeeAvailable* seat = item.AsBeeAvailable();
  return seat && seat->CanBeTargetForBee(beeInfo);
}

// Each hit is reported as one that removes, though no cell of the board holds a bee.
void Bee::Damage(TilesDestroyer& destroyer) {
  FieldController& field = *MyFieldController;
  if (_level == HELMET_LEVEL) {
    // The helmet takes the whole hit: the level drops from 2 to 1, and the return below keeps the
    // same hit from reaching Perish.
    _level = 1;
    RefreshGraphics();
    _animator->Play("Transition");
    field.ParticlesController->Emit("Shards", Coords, 6);
    field.TaskController->ReportBee2Damaged(*this);
    destroyer.OnSingleTileDamaged(*this, true);
    return;
  }
  destroyer.OnSingleTileDamaged(*this, true);
  // The goals are still told of this bee afterwards, so Perish must not delete the object on the
  // spot.
  Perish();
  field.TaskController->ReportBeeDamaged(*this);
}

void Bee::RefreshGraphics() {
  // The body's picture is "bee_2_body" with the helmet and "bee_1_body" without it.
  for (const Ref<Image>& part : _parts)
    part->SetPicture(Format("bee_{0}_{1}", _level == HELMET_LEVEL ? 2 : 1, part->GetNode().Name()));
}

void Bee::OnPrepareDraw() {
  constexpr float MAX_LEAN = 25;
  Rider::OnPrepareDraw();
  // It leans into the way that it has left to fly.
  const float behind = MainGraphicsTransform->position.x + GetNode().position.x - GetLocalPosition(Coords).x;
  // The lean is a third of the remaining sideways distance: 60 units give 20, and from 75 on it
  // stays at 25. The sign follows the side, and a bee that is not hopping sits upright.
  MainGraphicsTransform->rotation = IsHopping() ? std::clamp(behind / 3, -MAX_LEAN, MAX_LEAN) : 0;
}

}  // namespace bw
