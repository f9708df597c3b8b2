/*
 * Wears a slab down by one grade per hit and reports the hit to the destroyer at once, without
 * waiting for the animation.
 */
#include "field/items/ground/back_item.h"

#include "app/sound/sound_manager.h"
#include "field/field_controller.h"
#include "field/tiles_destroyer.h"
#include "level/task_controller.h"

namespace bw {

void BackItem::Damage(TilesDestroyer& destroyer) {
  const bool destroy = LoseGrade();
  SoundManager::PlaySound(SoundType::Stone);
  ShowHit();
  destroyer.OnSingleTileDamaged(*this, destroy);
  // Further hits on a crumbling slab still find no grade left, so the flag keeps the goal from
  // counting it twice.
  if (destroy && !std::exchange(_destroyReported, true))
    MyFieldController->TaskController->ReportBackItemDestroyed(*this);
}

}  // namespace bw
