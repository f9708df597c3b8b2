/*
 * Registers the bank, purchase, sale, advertising and promotion windows. Opening a sample acts on
 * the running game, and one of the BuyLives samples changes the player's data before it shows the
 * window.
 */
#include "harness/window_samples.h"
#include "progress/user_data_holder.h"
#include "shop/ads/ad_window_controller.h"
#include "shop/bank/bank_window.h"
#include "shop/bank/buy_bonus_window.h"
#include "shop/bank/buy_lives_window.h"
#include "shop/promo/cross_promo_window.h"
#include "shop/sales/action_farmers_market_window.h"
#include "shop/sales/sale_window.h"

namespace bw {

void AddShopSamples(WindowSamples& samples) {
  samples.AddOpener(WindowType::Bank, [] { BankWindow::Show(BankWindowReason::OpenStore); });
  samples.AddOpener(WindowType::BuyLives, [] { BuyLivesWindow::Show(BuyLivesReason::Store); });
  samples.AddOpener(WindowType::BuyLives, [] {
    // Starts one battle for each life held, to reach the window as it looks with none left: 5
    // lives make 5 calls, and 0 lives make none. The number is read once, before the loop, and
    // nothing here gives the lives back.
    for (int lives = UserDataHolder::GetLives(); lives > 0; --lives) UserDataHolder::StartBattle();
    BuyLivesWindow::Show(BuyLivesReason::Map);
  });
  for (const BonusTypes type : {BonusTypes::SingleTile, BonusTypes::LineVertical, BonusTypes::Mixer}) {
    samples.Add<BuyBonusWindow>(WindowType::BuyBonus, [type](auto& window) { window.Init(type, 3, {}); });
  }
  // A sample's number is its place in this list, not the pack's number: sample 0 is the newbie
  // pack and sample 3 is pack 4.
  for (const int pack : {SaleWindow::NEWBIE_PACK, 0, 2, 4, 5}) {
    samples.AddOpener(WindowType::Sale, [pack] { SaleWindow::Show(pack, "", true); });
  }
  samples.Add<ActionFarmersMarketWindow>(WindowType::FarmersMarket,
                                         [](auto& window) { window.Init(SaleDocking::ClickInterface); });
  samples.Add<AdWindowController>(WindowType::Ad, [](auto& window) { window.Init(AdRewardResults::Coins); });
  samples.Add<CrossPromoWindow>(WindowType::CrossPromo, [](auto& window) { window.Init(); });
}

}  // namespace bw
