/*
 * Passes clicks on as OnButtonPressed, and shows through opacity and interactability whether the
 * offer stands.
 */
#include "shop/bank/base_buy_live_button.h"

#include "base/text.h"
#include "engine/scene/binder.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "progress/game_constants.h"

namespace bw {

void BaseBuyLiveButton::Bind(Binder& bind) {
  bind.Own(button);
  // A button may come without a price label, which is why Init tests it before writing.
  bind.OptionalChild(priceText, "Price");
  bind.Read(disabledAlpha, "disabledAlpha");
}

void BaseBuyLiveButton::OnEnable() {
  Listen(button->OnClick, [this] { OnButtonPressed.Raise(); });
}

void BaseBuyLiveButton::Init(bool enable) const {
  GetNode().alpha = enable ? 1 : disabledAlpha;
  button->SetInteractable(enable);
  if (priceText) priceText->SetText(ToText(GameConstants::LIVES_PRICE));
}

}  // namespace bw
