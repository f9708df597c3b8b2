#include "field/items/ground/back_item.h"

#include "app/sound/sound_manager.h"
#include "field/field_controller.h"
#include "level/task_controller.h"

namespace bw {

void BackItem::Damage(TilesDestroyer& destroyer) {
  const bool destroy = LoseGrade();
  SoundManager::PlaySound(SoundType::Stone);
  ShowHit();
  if (destroy && !std::exchange(_destroyReported, true))
    MyFieldController->TaskController->ReportBackItemDestroyed(*this);
  destroyer.OnSingleTileDamaged(*this, destroy);
}

}  // namespace bw
