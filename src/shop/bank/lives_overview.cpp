#include "shop/bank/lives_overview.h"

#include <algorithm>

#include "app/text/lang_manager.h"
#include "base/text.h"
#include "engine/scene/binder.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "progress/game_constants.h"
#include "progress/user_data_holder.h"

namespace bw {

void LivesOverview::Bind(Binder& bind) {
  bind.Children(_hearts, "Heart");
  bind.Child(_caption, "Caption");
  bind.Child(_timer, "Timer/Label");
}

void LivesOverview::Refresh() const {
  const int lives = UserDataHolder::GetLives();
  for (int place = 0; const auto& heart : _hearts)
    heart->SetPicture(place++ < lives ? "heart" : "heart_empty");
  const bool isFull = lives >= GameConstants::MAX_LIVES;
  const int left =
      std::max(0, static_cast<int>(GameConstants::LIVE_RESTORE_TIME - UserDataHolder::GetTimer()));
  _caption->SetActive(!isFull);
  _timer->SetText(isFull ? LangManager::GetText(LangElement::all)
                         : Format("{0:00}:{1:00}", left / 60, left % 60));
}

}  // namespace bw
