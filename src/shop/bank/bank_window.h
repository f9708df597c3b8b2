#pragma once

#include <vector>

#include "shop/purchase_type.h"
#include "ui/windows/window_with_close_button.h"

namespace bw {

class BankPurchaseSection;
class Text;

enum class BankWindowReason { OpenStore = 0, Items = 1, Moves = 2, Attempts = 3, Season = 4 };

// Sells coins for money. It closes at the press of a product, so the outcome reaches its opener only through
// the callback.
class BankWindow : public WindowWithCloseButton {
 public:
  // Opens a new window on top.
  static void Show(BankWindowReason reason, std::function<void(bool)> callback = {});

  void Init(BankWindowReason reason, std::function<void(bool)> callback = {});
  BankWindowReason Reason() const { return _reason; }

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnStart() override { InitSections(); }

  void InitSections() const;
  void OnPackageButtonPressed(PurchaseType type);

  std::vector<Ref<BankPurchaseSection>> purchases;
  Ref<Text> coinsText;
  BankWindowReason _reason = BankWindowReason::OpenStore;
  std::function<void(bool)> _callback;
};

}  // namespace bw
