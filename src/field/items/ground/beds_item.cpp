#include "field/items/ground/beds_item.h"

#include "app/sound/sound_manager.h"
#include "field/tiles_destroyer.h"

namespace bw {

void BedsItem::Damage(TilesDestroyer& destroyer) {
  constexpr float HIT_TIME = 0.1f;
  LoseGrade();
  After(HIT_TIME, [this, keptDestroyer = &destroyer] {
    SoundManager::PlaySound(SoundType::BedsDestroy);
    // A thick bed shows its next grade at once; the last two grades are reported when their animation ends.
    ShowHit(GetLevel() < 2, [this, keptDestroyer] { OnDamageComplete(*keptDestroyer); });
  });
}

void BedsItem::OnDamageComplete(TilesDestroyer& destroyer) {
  destroyer.OnSingleTileDamaged(*this, GetLevel() <= 0);
}

}  // namespace bw
