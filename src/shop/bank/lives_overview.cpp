/*
 * Redraws the hearts, the caption and the timer from the player's current lives, on enabling and
 * again with each update.
 */
#include "shop/bank/lives_overview.h"

#include "engine/scene/binder.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "progress/game_constants.h"
#include "progress/user_data_holder.h"
#include "ui/panels/lives_panel_controller.h"

namespace bw {

void LivesOverview::Bind(Binder& bind) {
  bind.Children(_hearts, "Heart");
  bind.Child(_caption, "Caption");
  bind.Child(_timer, "Timer/Label");
}

void LivesOverview::Refresh() const {
  const int lives = UserDataHolder::GetLives();
  // With 3 lives, places 0, 1 and 2 are full and the rest empty.
  for (int place = 0; const auto& heart : _hearts)
    heart->SetPicture(place++ < lives ? "heart" : "heart_empty");
  _caption->SetActive(lives < GameConstants::MAX_LIVES);
  _timer->SetText(LivesPanelController::GetTimerText(lives));
}

}  // namespace bw
