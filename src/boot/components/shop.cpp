/*
 * Registers the components of the shop: the bank, payments, sales, ads and the cross promotion.
 * Each of the nineteen includes supplies one type registered below. The calls begin with the bank
 * and end with the ads and the promotion, while the includes are sorted by path.
 */
#include "boot/components/components.h"
#include "shop/ads/ad_helper.h"
#include "shop/ads/ad_window_controller.h"
#include "shop/bank/bank_purchase_section.h"
#include "shop/bank/bank_reward_node.h"
#include "shop/bank/bank_window.h"
#include "shop/bank/base_buy_live_button.h"
#include "shop/bank/base_package_button.h"
#include "shop/bank/buy_bonus_window.h"
#include "shop/bank/buy_lives_window.h"
#include "shop/bank/lives_overview.h"
#include "shop/payment/payment_controller.h"
#include "shop/promo/cross_promo_window.h"
#include "shop/sales/action_farmers_market_window.h"
#include "shop/sales/action_parents_day_window.h"
#include "shop/sales/christmas_rush_2018_button.h"
#include "shop/sales/offer_countdown.h"
#include "shop/sales/sale_button_controller.h"
#include "shop/sales/sale_button_logic.h"
#include "shop/sales/sale_window.h"

namespace bw {

void RegisterShopComponents(ComponentRegistry& registry) {
  registry.Add<BankPurchaseSection>("BankPurchaseSection");
  registry.Add<BankRewardNode>("BankRewardNode");
  registry.Add<BankWindow>("BankWindow");
  // The two types whose names begin with Base are registered like the rest, so a template may name
  // them directly.
  registry.Add<BaseBuyLiveButton>("BaseBuyLiveButton");
  registry.Add<BasePackageButton>("BasePackageButton");
  registry.Add<BuyBonusWindow>("BuyBonusWindow");
  registry.Add<BuyLivesWindow>("BuyLivesWindow");
  registry.Add<LivesOverview>("LivesOverview");
  registry.Add<PaymentController>("PaymentController");
  // Windows and buttons made for one particular sale are registered without a check of date or
  // season. Whether such an offer is shown has to be decided elsewhere.
  registry.Add<ActionFarmersMarketWindow>("ActionFarmersMarketWindow");
  registry.Add<ActionParentsDayWindow>("ActionParentsDayWindow");
  registry.Add<ChristmasRush2018Button>("ChristmasRush2018Button");
  registry.Add<OfferCountdown>("OfferCountdown");
  // The sale button has two types, a controller and a logic, under two names. Neither line brings
  // in the other.
  registry.Add<SaleButtonController>("SaleButtonController");
  registry.Add<SaleButtonLogic>("SaleButtonLogic");
  registry.Add<SaleWindow>("SaleWindow");
  registry.Add<AdHelper>("AdHelper");
  registry.Add<AdWindowController>("AdWindowController");
  registry.Add<CrossPromoWindow>("CrossPromoWindow");
}

}  // namespace bw
