#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "shop/purchase_data.h"

namespace bw {

// The products that a store holds for the player.
struct Inventory {
  std::vector<PurchaseData> Purchases;
};

// A back end of the purchase front. A price that it doesn't know is an empty text or 0.
class BaseShopController : public Component {
 public:
  virtual void TryInit() = 0;
  virtual void PurchaseItem(PurchaseType type) = 0;
  virtual void QueryInventory() = 0;
  // True when the request was made or none is needed.
  virtual bool RestorePurchases() = 0;
  virtual std::string GetIdForItem(PurchaseType type) const = 0;
  virtual std::string GetPriceForItem(PurchaseType type) const = 0;
  virtual double GetPriceValueForItem(PurchaseType type) const = 0;
  virtual std::string GetCurrencyCodeForItem(PurchaseType type) const = 0;
  virtual std::string GetDefaultPriceForItem(PurchaseType type) const = 0;
  virtual double GetDefaultPriceValueForItem(PurchaseType type) const = 0;
  virtual std::string GetDefaultCurrencyCodeForItem(PurchaseType type) const = 0;
  virtual bool IsRestoreAvaliable() const = 0;

  // The goods must be credited and saved by the time the handlers return.
  Event<const PurchaseData&> OnItemPurchaseSucceded;
  Event<PurchaseType, const std::string&> OnItemPurchaseFailed;
  Event<const std::string&, PurchaseType> OnItemConsumePurchaseFailed;
  Event<bool> OnQueryInventoryFinished;
  Event<const Inventory&> OnQueryInventorySucceeded;
};

}  // namespace bw
