#pragma once

#include "ui/windows/window_with_close_button.h"

namespace bw {

class BaseBuyLiveButton;
class SocialWorker;

enum class BuyLivesReason { Store = 0, Retry = 1, Map = 2 };

// Refills the lives for coins, once the last one is gone, or gives one for asking friends.
class BuyLivesWindow : public WindowWithCloseButton {
 public:
  // Opens a new window on top.
  static void Show(BuyLivesReason reason, Action restore = {});

  // `restore` runs when lives have come back, just before the window closes.
  void Init(BuyLivesReason reason, Action restore = {});
  BuyLivesReason Reason() const { return _reason; }

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;

  void OnRestoreButtonPressed();
  void RefreshFreeButton() const;
  void OnFreeButtonPressed();
  void AskFriendsOnOk(SocialWorker& hub);
  void OnRequestWindowClosed(bool result);
  void FinishRestore();

  Ref<BaseBuyLiveButton> RestoreButton;
  Ref<BaseBuyLiveButton> FreeButton;
  BuyLivesReason _reason = BuyLivesReason::Store;
  Action _onRestore;
  bool _isLivesUnavaliable = false;
};

}  // namespace bw
