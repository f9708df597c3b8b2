#pragma once

#include <vector>

#include "server/mini_top/mini_top_person_data.h"
#include "ui/windows/window_with_close_button.h"

namespace bw {

class MiniTopController;
class ShareControl;
class Text;

// Puts a player who has beaten all their friends on a level on the podium, and offers to post it.
class ChampionWindow : public WindowWithCloseButton {
 public:
  // The callback runs just before the window closes.
  void Init(Action callback, const MiniTopPersonData& player, std::vector<MiniTopPersonData> others,
            int season, int level);
  void OnButtonClosePressed() override { CloseWindow(); }
  void CloseWindow();

 private:
  void Bind(Binder& bind) override;

  Ref<Text> _header;
  Ref<MiniTopController> _topController;
  Ref<ShareControl> _sharing;
  Action _callback;
};

}  // namespace bw
