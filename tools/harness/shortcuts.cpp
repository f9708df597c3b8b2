#include "harness/shortcuts.h"

#include "app/app_controller.h"
#include "events/flower/flower_event_controller.h"
#include "events/rumble/royal_rumble_controller.h"
#include "harness/simulation.h"
#include "progress/user_data_holder.h"
#include "shop/sales/sale_data_holder.h"

namespace bw {

void SkipLevels(int count) {
  UserDataHolder::Cheat(count);
  if (const int day = UserDataHolder::GetEverdayGiftData(); day >= 0)
    UserDataHolder::ConsumeEveryDayGift(day);
  SaleDataHolder::ConsumeNewbiePack(0);
  FlowerEventController::Instance().SkipBriefing();
  RoyalRumbleController::Instance().ResetPreviousValue();
}

void OpenScreen(Simulation& simulation, std::string screen) {
  AppController::GetInstance().LoadSceneAsync(std::move(screen));
  simulation.Settle();
}

}  // namespace bw
