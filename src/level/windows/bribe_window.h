#pragma once

#include "ui/windows/base_window.h"

namespace bw {

class Button;
class TaskController;
class Text;

// Offers to buy off, for coins, a trouble that is about to lose the level.
class BribeWindow : public BaseWindow {
 public:
  void Init(TaskController& taskController);

 protected:
  virtual int Price() const = 0;
  virtual bool TryToPay() const = 0;

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnBribeButtonClick();
  void CloseWindow(bool paid);

  Ref<Button> _closeButton;
  Ref<Button> _replayButton;
  Ref<Button> _buyButton;
  Ref<Text> _amountText;
  Ref<TaskController> _taskController;
};

// A bomb beetle's counter has run out.
class BribeExplosivesWindow : public BribeWindow {
  int Price() const override;
  bool TryToPay() const override;
};

// A snail has reached the top.
class BribeSnailsWindow : public BribeWindow {
  int Price() const override;
  bool TryToPay() const override;
};

}  // namespace bw
