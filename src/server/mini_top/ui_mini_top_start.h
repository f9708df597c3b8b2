#pragma once

#include "server/mini_top/mini_top_controller.h"

namespace bw {

class UIDMiniTopController;

// The mini top of the start and win windows: a card for each person, and free places up to four.
class UIMiniTopStart : public MiniTopController {
 public:
  void OnAvatarLoaded(const std::string& id, const PicturePtr& picture) override;

 private:
  void Bind(Binder& bind) override;
  void RefreshGraphics() override;

  Ref<UIDMiniTopController> _dMiniTopController;
};

}  // namespace bw
