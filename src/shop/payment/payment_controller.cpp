/*
 * Chooses between two back ends at creation and then passes purchases and price questions on to
 * the chosen one. The result comes back through the back end's events, which OnEnable connects: a
 * success is credited, reported, shown and only then announced, while a failure is shown and
 * announced. Both end in ReportOutcome, which serves the OnPurchase listeners first and the
 * one-time callbacks after them. A purchase can also finish without a PurchaseItem call in this
 * run, when the store hands over an older one.
 */
#include "shop/payment/payment_controller.h"

#include <algorithm>

#include "analytics/fb_analytics_controller.h"
#include "base/text.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/services.h"
#include "platform/settings.h"
#include "progress/user_data_holder.h"
#include "shop/payment/default_shop_controller.h"
#include "shop/payment/store_shop_controller.h"
#include "shop/purchase_helper.h"
#include "ui/rewards/reward_window.h"
#include "ui/windows/info_window.h"
#include "ui/windows/windows_controller.h"

namespace bw {

namespace {

using enum PurchaseType;

constexpr PurchaseType SEASON_OFFERS[] = {ChristmasSale,  ChristmasSaleBonus,  SaleHalloween1,
                                          SaleHalloween2, Easter2019SmallPack, Easter2019BigPack};

constexpr std::pair<PurchaseType, BonusPackageType> BOOSTER_PACKS[] = {
    {GameStarterPack, BonusPackageType::NewbiePack},
    {SalePack1, BonusPackageType::SalePack1},
    {SalePack2, BonusPackageType::SalePack2},
    {SalePack3, BonusPackageType::SalePack3},
    {SalePack4, BonusPackageType::SalePack4}};

// The windows stack, so the player sees the last one first.
void ShowGoods(PurchaseType type) {
  if (type == SaleFodder) {
    return WindowsController::GetInstance()
        .ShowWindow<RewardWindow>(WindowType::Reward)
        ->RewardInit(RewardWindowResults::Fodder);
  }
  const PurchaseGoods goods = UserDataHolder::GetPurchaseGoods(type);
  int unlimitedSeconds = UserDataHolder::GetUnlimFromPurchaseType(type);
  // A pack's window goes in first and so lies under the others: for SalePack1 the player sees the
  // unlimited time, if there is any, then the coins, then the boosters. The pack's seconds come
  // from its goods and replace those looked up by type.
  for (const auto& [product, boosters] : BOOSTER_PACKS) {
    if (product != type) continue;
    RewardWindow::Show(RewardData(boosters));
    unlimitedSeconds = goods.UnlimitedSeconds;
  }
  RewardWindow::Show(RewardData(goods.Coins, false));
  if (unlimitedSeconds > 0) RewardWindow::Show(RewardData(unlimitedSeconds, true));
}

}  // namespace

void PaymentController::OnCreate() {
  // The settings win over the configuration file, and any selector but "store" gives the shop that
  // sells for free.
  std::string selector = GetSettings().GetString("store.payment");
  if (selector.empty()) selector = GetResources().GetJson("config/Configuration.json").GetString(PAYMENT);
  if (selector == STORE_SELECTOR) {
    _shopController = &GetNode().AddComponent<StoreShopController>();
  } else {
    _shopController = &GetNode().AddComponent<DefaultShopController>();
  }
}

void PaymentController::OnEnable() {
  BaseShopController& shop = *_shopController;
  Listen(shop.OnItemPurchaseSucceded, &PaymentController::OnItemPurchaseSucceded);
  Listen(shop.OnItemPurchaseFailed,
         [this](PurchaseType type, const std::string&) { OnItemPurchaseFailed(type); });
  // A failed consumption counts as a failed purchase; its event carries the type second, not
  // first.
  Listen(shop.OnItemConsumePurchaseFailed,
         [this](const std::string&, PurchaseType type) { OnItemPurchaseFailed(type); });
  Listen(shop.OnQueryInventoryFinished, [this](bool success) { OnQueryInventorySucceded.Raise(success); });
  Listen(shop.OnQueryInventorySucceeded,
         [this](const Inventory& inventory) { OnQueryInventorySuccededEvent.Raise(inventory); });
}

void PaymentController::PurchaseItem(PurchaseType type) const {
  // Reported before the purchase starts, because the shop without a store finishes inside the call
  // below, and its success report would otherwise come first.
  FBAnalyticsController::SendInitiatedCheckout(type, GetPurchaseId(type), GetCurrencyCodeForPackage(type),
                                               static_cast<float>(GetPriceValueForPackage(type)));
  Log::Info(Format("{0} {0}", NameOf(type)));
  _shopController->PurchaseItem(type);
}

void PaymentController::OnNextPurchase(std::function<void(bool)> callback) {
  _awaitingOutcome.push_back(std::move(callback));
}

// Must do its work before returning, because the store shop flushes and confirms the purchase
// right after raising this event. Callbacks come last, so they find the goods already added.
void PaymentController::OnItemPurchaseSucceded(const PurchaseData& data) {
  const PurchaseType type = data.Type;
  // First, so that it is saved with the goods.
  if (std::ranges::count(SEASON_OFFERS, type) > 0) UserDataHolder::ConsumeSeasonOfferPayment();
  UserDataHolder::AddPurchase(type);
  UserDataHolder::ReportPurchaseForAction(GetDefaultPrice(type), type);
  FBAnalyticsController::SendPurchased(type, GetPurchaseId(type), GetCurrencyCodeForPackage(type),
                                       static_cast<float>(GetPriceValueForPackage(type)));
  ShowGoods(type);
  ReportOutcome(true, type);
}

void PaymentController::OnItemPurchaseFailed(PurchaseType type) {
  InfoWindow::Show(LangElement::information_dialog_title, LangElement::PurchaseFailedMessage);
  UserDataHolder::PurchaseFail(type);  // Changes nothing: the progress has no goods to take back.
  ReportOutcome(false, type);
}

void PaymentController::ReportOutcome(bool success, PurchaseType type) {
  OnPurchase.Raise(success, type);
  // The list is emptied before the calls, so a callback that registers another through
  // OnNextPurchase doesn't disturb the loop, and the new one waits for the next purchase.
  for (auto& callback : std::exchange(_awaitingOutcome, {})) CallOnce(callback, success);
}

std::string PaymentController::GetPriceForPackage(PurchaseType type) const {
  const std::string price = _shopController->GetPriceForItem(type);
  return price.empty() ? _shopController->GetDefaultPriceForItem(type) : price;
}

double PaymentController::GetPriceValueForPackage(PurchaseType type) const {
  const double value = _shopController->GetPriceValueForItem(type);
  // 0 counts as unknown: a store value of 0 with a table value of 1.99 gives 1.99.
  return value > 0 ? value : _shopController->GetDefaultPriceValueForItem(type);
}

std::string PaymentController::GetCurrencyCodeForPackage(PurchaseType type) const {
  const std::string code = _shopController->GetCurrencyCodeForItem(type);
  return code.empty() ? _shopController->GetDefaultCurrencyCodeForItem(type) : code;
}

float PaymentController::GetDefaultPrice(PurchaseType type) const {
  return static_cast<float>(_shopController->GetDefaultPriceValueForItem(type));
}

float PaymentController::GetOldPrice(PurchaseType type) const {
  // The price passed on is that of Coins5 whatever the type, since OldPrice scales it per product.
  return PurchaseHelper::OldPrice(type, GetPriceValueForPackage(Coins5));
}

}  // namespace bw
