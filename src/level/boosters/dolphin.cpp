/*
 * Drives the plow up the target's column, reports each item to the field as it is passed, and
 * waits for the field's callback before closing the use.
 */
#include "level/boosters/dolphin.h"

#include <algorithm>

#include "app/sound/sound_manager.h"
#include "engine/scene/node.h"
#include "field/field_controller.h"
#include "field/items/base_item.h"
#include "progress/user_data_holder.h"

namespace bw {

namespace {
constexpr float START_Y = -860;
// Must lie above the centre of the highest item, or the wait for that item would never end.
constexpr float END_Y = 600;
}  // namespace

Routine Dolphin::Run(FieldController& field, Ref<BaseItem> target) {
  Node& plow = GetNode();
  const float x = BaseItem::GetLocalPosition(target->Coords).x;
  plow.position = {x, START_Y};
  SoundManager::PlaySound(SoundType::Plow);
  std::vector<Ref<BaseItem>> ahead = field.UseDolphin(target->Coords, ExpectField());
  UserDataHolder::UpdateSalesAnalyticsUseBonus(BonusTypes::LineVertical);

  // Bottom first, however many it passes in one long frame: the order of the hits is part of the rules.
  const auto height = [](const Ref<BaseItem>& item) {
    // An item that has gone meanwhile counts as lying at the start, so the wait for it ends at
    // once and its report is still made.
    return item ? BaseItem::GetLocalPosition(item->Coords).y : START_Y;
  };
  std::ranges::stable_sort(ahead, {}, height);
  for (const Ref<BaseItem>& item : ahead) {
    while (plow.position.y <= height(item)) {
      co_await NextFrame();
      Approach({x, END_Y});
    }
    field.ReportDolphinCollides(item);
  }
  // The rest of the way, after the last hit.
  do {
    co_await NextFrame();
  } while (!Approach({x, END_Y}));
  SetActive(false);

  co_await Until([this] { return _isFieldDone; });
  field.ReportDolphinFinished();
}

}  // namespace bw
