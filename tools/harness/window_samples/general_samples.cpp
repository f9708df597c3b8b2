/*
 * Registers the message, confirmation, reward and gift windows. Some samples call a function that
 * opens the window by itself, and the others get a window already shown and set it up.
 */
#include "events/gift/everyday_gift_window.h"
#include "harness/window_samples.h"
#include "ui/rewards/item_found_window.h"
#include "ui/rewards/reward_window.h"
#include "ui/rewards/treasure_window.h"
#include "ui/windows/confirm_dialog.h"
#include "ui/windows/confirm_window.h"
#include "ui/windows/info_window.h"

namespace bw {

void AddGeneralSamples(WindowSamples& samples) {
  samples.AddOpener(WindowType::Info, InfoWindow::ShowNoInternet);
  samples.Add<ConfirmWindow>(WindowType::Confirm,
                             [](auto& window) { window.Init(SocialNetworkType::Facebook, {}); });
  samples.Add<ConfirmDialog>(WindowType::ConfirmDialog, [](auto& window) {
    window.Init(LangElement::exitDialogMsg, LangElement::btn_exit, LangElement::btn_cancel, {});
  });

  // Samples 0 to 4 of the reward window, one for each reward in this list.
  for (const RewardData& reward :
       {RewardData(250, false), RewardData(3600, true),
        RewardData(std::vector<BonusRewardData>{{BonusTypes::Mixer, 2}}),
        RewardData(BonusPackageType::ForkPlough), RewardData(BonusPackageType::NewbiePack)}) {
    // Captured by value, because the list that `reward` refers to is gone when the sample opens.
    samples.AddOpener(WindowType::Reward, [reward] { RewardWindow::Show(reward); });
  }
  // Samples 5 and 6 set up a window that is already shown, while those above leave the showing to
  // RewardWindow::Show.
  for (const auto variant : {RewardWindowResults::Moves, RewardWindowResults::Lives}) {
    samples.Add<RewardWindow>(WindowType::Reward, [variant](auto& window) { window.RewardInit(variant); });
  }
  samples.Add<TreasureWindow>(WindowType::Treasure, [](auto& window) { window.Init({}, 0, 0); });
  samples.Add<ItemFoundWindow>(WindowType::ItemFound, [](auto& window) { window.Init(0); });
  samples.Add<EverydayGiftWindow>(WindowType::EverydayGift, [](auto& window) { window.Init(3); });
}

}  // namespace bw
