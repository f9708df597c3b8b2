#include "field/items/ground/beds_item.h"

#include "app/sound/sound_manager.h"
#include "field/tiles_destroyer.h"

namespace bw {
namespace {

constexpr float HIT_TIME = 0.1f;
constexpr float DECREASE_TIME = 0.2f;

}  // namespace

void BedsItem::Damage(TilesDestroyer& destroyer) {
  const bool destroy = LoseGrade();
  const bool animated = GetLevel() < 2;
  After(HIT_TIME, [this, animated] {
    SoundManager::PlaySound(SoundType::BedsDestroy);
    ShowHit(animated);
  });
  destroyer.ReportAfter(animated ? HIT_TIME + DECREASE_TIME : HIT_TIME, *this, destroy);
}

}  // namespace bw
