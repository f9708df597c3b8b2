/*
 * Hands the players to the podium and sets up the share button, then closes the same way whether
 * the player shares or declines.
 */
#include "social/sharing/champion_window.h"

#include "app/app_controller.h"
#include "app/text/lang_manager.h"
#include "base/text.h"
#include "engine/scene/binder.h"
#include "engine/widgets/text.h"
#include "server/mini_top/mini_top_controller.h"
#include "social/sharing/share_control.h"
#include "social/sharing/wall_posts.h"

namespace bw {

void ChampionWindow::Bind(Binder& bind) {
  WindowWithCloseButton::Bind(bind);
  bind.Child(_header, "Header");
  bind.Child(_topController, "Podium");
  bind.Child(_sharing, "Sharing");
}

void ChampionWindow::Init(Action callback, const MiniTopPersonData& player,
                          std::vector<MiniTopPersonData> others, int season, int level) {
  _callback = std::move(callback);
  _header->SetText(Format(LangManager::GetText(LangElement::championLevelDialogTitle),
                          AppController::GetReadableLevelNumber(season, level)));
  _topController->Init(player, std::move(others));
  // The post is built when the button is pressed, from the controller's current level and not from
  // the season and level given to Init.
  _sharing->Init(
      [] { return WallPosts::Champion(AppController::GetInstance().GetCurrentReadableLevelNubmer()); },
      [this] { CloseWindow(); });
}

// Reached from the close button and, through the share control, once a successful post has been
// shown.
void ChampionWindow::CloseWindow() {
  CallOnce(_callback);
  OnWindowClose();
}

}  // namespace bw
