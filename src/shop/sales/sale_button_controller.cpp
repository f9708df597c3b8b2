/*
 * Puts what it is told onto the parts of the sale button. Init draws the button for a kind, and
 * ChangeTime replaces the timer's text alone, for the ticks in between. Neither shows or hides the
 * button as a whole; that is left to the caller.
 */
#include "shop/sales/sale_button_controller.h"

#include "app/text/lang_manager.h"
#include "engine/scene/binder.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace bw {

void SaleButtonController::Bind(Binder& bind) {
  bind.Child(_artSprite, "Icon");
  bind.Child(_discountGO, "Badge");
  bind.Child(_discountTMC, "Badge/Discount");
  bind.Child(_timerTMC, "Plate/Label");
}

void SaleButtonController::Init(KindOfButton kindOf, std::string discountText, std::string timerText) const {
  // The discount's label lies inside the badge and is hidden with it.
  _discountGO->SetActive(kindOf != KindOfButton::Starter);
  _discountTMC->SetText(std::move(discountText));
  ChangeTime(std::move(timerText));
  // The season kind sets no picture and leaves the one that is there.
  if (kindOf == KindOfButton::Pack) _artSprite->SetPicture("SaleButtonArt");
  if (kindOf == KindOfButton::Starter) {
    _artSprite->SetPicture(LangManager::CurrentLanguage() == LangType::RU ? "starter_pack_ru"
                                                                          : "starter_pack_en");
  }
}

void SaleButtonController::ChangeTime(std::string timerText) const {
  _timerTMC->SetText(std::move(timerText));
}

}  // namespace bw
