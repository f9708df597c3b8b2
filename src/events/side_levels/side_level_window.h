#pragma once

#include <vector>

#include "app/text/lang_element.h"
#include "ui/windows/window_with_close_button.h"

namespace bw {

class TaskPanelController;
class Text;

// What the windows before and after a side level have in common: its number, its goals and its stars.
class SideLevelWindow : public WindowWithCloseButton {
 protected:
  void Bind(Binder& bind) override;
  // With any stars the level is won, and its goals are ticked.
  void ShowLevel(LangElement header, int season, int level, int stars);

 private:
  Ref<Text> _header;
  Ref<TaskPanelController> _goals;
  std::vector<Ref<Node>> _stars;
};

}  // namespace bw
