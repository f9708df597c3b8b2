/*
 * Flies the pitchfork to the target, then steps through the stab: the animation's event releases
 * the hit, the field's callback releases EndHoop, and the animation's end releases the caller,
 * which hides the actor.
 */
#include "level/boosters/hoop.h"

#include "app/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/binder.h"
#include "field/field_controller.h"
#include "field/items/base_item.h"
#include "progress/user_data_holder.h"

namespace bw {

void Hoop::Bind(Binder& bind) {
  bind.Own(_animator);
}

void Hoop::OnEnable() {
  Listen(_animator->OnEvent, [this](std::string_view name, std::string_view) {
    if (name == "OnUseAnimation") _isUsePointPassed = true;
  });
}

Routine Hoop::Run(FieldController& field, Ref<BaseItem> target) {
  const Vec2 cell = BaseItem::GetLocalPosition(target->Coords);
  // The actor is reused, so the flag and the animator still hold the state of the last stab;
  // without this the hit would come too early.
  _isUsePointPassed = false;
  _animator->Reset();
  field.PrepareHoop(*target, ExpectField());
  UserDataHolder::UpdateSalesAnalyticsUseBonus(BonusTypes::SingleTile);
  while (!Approach(cell)) co_await NextFrame();

  SoundManager::PlaySound(SoundType::Pithchfork);
  _animator->SetTrigger("isPlayed");
  co_await Until([this] { return _isUsePointPassed; });
  field.UseHoop();
  co_await Until([this] { return _isFieldDone; });
  field.EndHoop();
  co_await Until([this] { return !_animator->IsBusy(); });
}

}  // namespace bw
