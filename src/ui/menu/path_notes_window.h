#pragma once

#include "ui/windows/base_window.h"

namespace bw {

class Button;
class Text;

// What is new in this version, with some coins for reading it.
class PathNotesWindow : public BaseWindow {
 public:
  void Init();

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;

  Ref<Text> _rewardText;
  Ref<Button> _takeButton;
};

}  // namespace bw
