#pragma once

#include "ui/windows/window_with_close_button.h"

namespace bw {

class Image;
class ShareControl;

// Shows the collection item that a finished season has earned.
class ItemFoundWindow : public WindowWithCloseButton {
 public:
  void Init(int season);
  // The callback runs just before the window closes.
  void AddCallback(Action callback) { _callback = std::move(callback); }
  void OnButtonClosePressed() override { Close(); }
  void Close();

 private:
  void Bind(Binder& bind) override;

  Ref<Image> _itemImage;
  Ref<ShareControl> _sharing;
  Action _callback;
};

}  // namespace bw
