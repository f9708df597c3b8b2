#pragma once

#include "base/ordered_map.h"
#include "level_data/task_type.h"
#include "ui/windows/base_window.h"

namespace bw {

class Button;
class TaskPanelController;

// Asks whether to leave the level, and shows what is still to collect.
class ExitWindow : public BaseWindow {
 public:
  // Calls back with true when the player leaves.
  void Init(const OrderedMap<TaskType, int>& tasks, std::function<void(bool)> callback);

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void CloseWindow(bool result);

  Ref<Button> _closeButton;
  Ref<Button> _declineButton;
  Ref<Button> _confirmButton;
  Ref<TaskPanelController> _goals;
  std::function<void(bool)> _callback;
};

}  // namespace bw
