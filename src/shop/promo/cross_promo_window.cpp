/*
 * Shows the promo with its reward label and, on a click of the download button, hands over to
 * CrossPromoHelper and closes.
 */
#include "shop/promo/cross_promo_window.h"

#include "engine/scene/binder.h"
#include "engine/widgets/button.h"
#include "progress/user_data_holder.h"
#include "shop/promo/cross_promo_helper.h"

namespace bw {

void CrossPromoWindow::Bind(Binder& bind) {
  WindowWithCloseButton::Bind(bind);
  bind.Child(downloadButton, "Download");
  bind.Child(rewardLabel, "Reward");
}

void CrossPromoWindow::OnEnable() {
  WindowWithCloseButton::OnEnable();
  Listen(downloadButton->OnClick, [this] {
    CrossPromoHelper::CrossPromoButtonClicked();
    OnWindowClose();
  });
}

void CrossPromoWindow::Init() const {
  // Hidden once the reward has been taken, as a later click pays nothing.
  rewardLabel->SetActive(!UserDataHolder::IsCrossPromoRewardTaken());
}

}  // namespace bw
