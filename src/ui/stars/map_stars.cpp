/*
 * Turns the total of stars and the number of opened bags into the map's counter, and opens the
 * windows where bags are shown and claimed. Both the label and the check for a due bag go through
 * CorrectedCount, so they agree on when a bag is ready. The counter is refreshed when a bag is
 * opened and when a sync finishes.
 */
#include "ui/stars/map_stars.h"

#include "app/app_controller.h"
#include "base/text.h"
#include "engine/scene/binder.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "progress/user_data_holder.h"
#include "server/hub/social_worker.h"
#include "ui/rewards/treasure_window.h"
#include "ui/stars/stars_info_window.h"
#include "ui/windows/windows_controller.h"

namespace bw {
namespace {

using GameConstants::MAX_BAGS_COUNT;
using GameConstants::STARS_PER_BAG;

struct Count {
  int current;
  int target;
};

Count CorrectedCount() {
  const int stars = UserDataHolder::GetTotalStarsCount();
  if (MapStars::IsNeedToFix(stars, UserDataHolder::GetOpenedBagsCount()))
    UserDataHolder::FixReceivedBagsCount();
  // Read again, since the fix above may have changed it.
  const int bags = UserDataHolder::GetOpenedBagsCount();
  return {MapStars::GetCurrentStarsCounter(stars, bags), MapStars::GetTargetStarsCounter(bags)};
}

}  // namespace

// With 20 stars to a bag, 3 opened bags need 60 stars, so a total of 50 calls for a fix.
bool MapStars::IsNeedToFix(int receivedStars, int openedBags) {
  return receivedStars < openedBags * STARS_PER_BAG;
}

// The integer division drops the stars of finished cycles only. With three bags of 20, 70 stars
// and 3 bags give 10, while 45 stars and 1 bag stay 45.
int MapStars::GetCurrentStarsCounter(int receivedStars, int receivedBags) {
  return receivedStars - receivedBags / MAX_BAGS_COUNT * MAX_BAGS_COUNT * STARS_PER_BAG;
}

// Grows within a cycle and then starts over: with three bags of 20, 0, 1, 2 and 3 opened bags give
// 20, 40, 60 and 20.
int MapStars::GetTargetStarsCounter(int receivedBags) {
  return (receivedBags % MAX_BAGS_COUNT + 1) * STARS_PER_BAG;
}

void MapStars::TryToOpenInfoWindow() {
  const Count count = CorrectedCount();
  if (count.current >= count.target) ShowStarsInfoWindow();
}

void MapStars::ShowStarsInfoWindow() {
  WindowsController::GetInstance()
      .ShowWindow<StarsInfoWindow>(WindowType::MapBagHint)
      ->Init(UserDataHolder::GetPrevStarsWindowValue(), UserDataHolder::GetTotalStarsCount());
}

void MapStars::GetPrizes(Action callback) {
  const MapBagLocation bag = UserDataHolder::GetLowestUnopenedBag().value_or(MapBagLocation{0, 1});
  WindowsController::GetInstance()
      .ShowWindow<TreasureWindow>(WindowType::Treasure)
      ->Init(std::move(callback), bag.Index, bag.Season);
}

void MapStars::Bind(Binder& bind) {
  bind.Own(button);
  bind.Child(counter, "Label");
  bind.Child(glow, "Glow");
}

void MapStars::OnEnable() {
  Listen(button->OnClick, ShowStarsInfoWindow);
  Listen(UserDataHolder::OnBagOpened, &MapStars::RefreshCounter);
  Listen(AppController::GetInstance().SocialWorker->OnSyncFinished, [this](bool) { RefreshCounter(); });
}

void MapStars::RefreshCounter() {
  const Count count = CorrectedCount();
  counter->SetText(Format("{0}/{1}", count.current, count.target));
  glow->SetActive(count.current >= count.target);
}

}  // namespace bw
