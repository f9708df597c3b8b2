/*
 * Keeps a saved server time and a saved schedule of seasonal sales up to date, and works out which
 * sales are open to the player. RealTimeUpdate asks for the time; the answer goes to
 * WriteUnixTimeAndGetSchedule, which saves it and, outside the game scene, asks for the schedule
 * that OnScheduleAnswer stores. The search methods read both back from the shared sale record. A
 * sale whose ticket is in ticketsGone stays out of the eligible ones until the tickets are
 * cleared.
 */
#include <algorithm>
#include <cstdlib>

#include "app/app_controller.h"
#include "app/text/lang_manager.h"
#include "base/json.h"
#include "base/log.h"
#include "engine/services.h"
#include "platform/clock.h"
#include "platform/network.h"
#include "platform/settings.h"
#include "server/hub/social_worker.h"
#include "shop/sales/sale_data_holder.h"

namespace bw {

namespace {

// A sale with more days than this to run outlasts the end of a pack phase.
constexpr int LASTING_SALE_DAYS = 3;

struct TimeRequest {
  int waitingForTimeUpdSec = 0;
};

void Trace(const std::string& message) {
  if (SaleDataHolder::debugSales) Log::Info("new sales: " + message);
}

void OnTimeAnswer(const std::string& reply) {
  const Json answer = Json::ParseObjectOrEmpty(reply);
  const Json& data = answer.GetObject("data");
  // Both the envelope and its data must report success; otherwise the saved time stays as it is
  // and no schedule is requested.
  if (answer.GetBool("success") && data.GetBool("success")) {
    SaleDataHolder::WriteUnixTimeAndGetSchedule(data.GetDouble("unix_time"));
  }
}

void OnScheduleAnswer(const std::string& reply) {
  const SaleSchedule schedule = SaleSchedule::Parse(reply);
  // An empty list of sales counts as no news, so such an answer leaves the saved schedule in place
  // instead of clearing it.
  const bool hasNews = schedule.success && schedule.data.success && !schedule.data.sales.empty();
  const std::string outcome = hasNews                 ? "Got answer to update"
                              : schedule.data.success ? "Got answer no update"
                                                      : "FAIL";
  Trace("update seasonal sales schedule from server. " + outcome);
  if (hasNews) SaleDataHolder::UpdateSchedule(schedule);
  Trace("schedule version: " + schedule.data.doc_version);
}

// In UTC. The device's clock counts only offline, once the server's last word is a day away from it.
DateTime GetTimePointNow() {
  const DateTime device = GetClock().UtcNow();
  const DateTime server = GetClock().ToUtc(SaleDataHolder::LastKnownRealTime());
  const bool isStale = std::abs((device - server).Days()) >= SaleDataHolder::DAYS_TO_DISCOUNT_REAL_TIME;
  return isStale && !GetNetwork().IsReachable() ? device : server;
}

// An empty list admits nothing; a list that holds ANY_LANG_KEY admits every value.
bool Admits(const std::vector<std::string>& allowed, std::string_view value) {
  return std::ranges::any_of(allowed, [&](const std::string& entry) {
    return entry == value || entry == SaleDataHolder::ANY_LANG_KEY;
  });
}

}  // namespace

void SaleDataHolder::RealTimeUpdate() {
  int& waiting = GameLocal<TimeRequest>().waitingForTimeUpdSec;
  // The counter starts at 0, so the first call asks at once. With a pause of 3, the next three
  // calls only count down and the fourth asks again.
  if (waiting-- > 0) return;
  waiting = TIME_UPD_PAUSE_SEC;
  Trace("get real time from server. Last known time: " + LastKnownRealTime().ToString());
  AppController::GetInstance().SocialWorker->GetRealTime(OnTimeAnswer);
}

void SaleDataHolder::SetLastKnownRealTime(DateTime local) {
  Record().lastKnownRealTime = local;
  Save();
}

void SaleDataHolder::WriteUnixTimeAndGetSchedule(double seconds) {
  SetLastKnownRealTime(GetClock().ToLocal(DateTime::FromUnixSeconds(0).AddSeconds(seconds)));
  const AppController& app = AppController::GetInstance();
  if (app.GameSceneIsRunning()) return;
  Trace("update seasonal sales schedule from server: " + GetSettings().GetString("application.version"));
  app.SocialWorker->GetSalesSchedule(GetScheduleVersion(), OnScheduleAnswer);
}

void SaleDataHolder::UpdateSchedule(SaleSchedule schedule) {
  Record().schedule = std::move(schedule);
  Save();
}

std::vector<Sale> SaleDataHolder::GetEligibleSales() {
  const int64_t now = GetTimePointNow().ToUnixSeconds();
  std::vector<Sale> sales = Data().schedule.data.sales;
  // Filters a copy, so the saved schedule stays whole. Both ends of the window count: with start
  // 100 and stop 200, a sale stays at 100 and at 200 and goes at 99 and 201.
  std::erase_if(sales, [now](const Sale& sale) {
    return now < sale.start || now > sale.stop || std::ranges::count(Data().ticketsGone, sale.Ticket()) > 0 ||
           !Admits(sale.lang, LangManager::GetCurrentLanguageISO()) ||
           !Admits(sale.locale, LangManager::Lang_locale());
  });
  return sales;
}

void SaleDataHolder::FindSeasonalSalePack() {
  const TimeSpan sinceLastSearch = GetClock().UtcNow() - Data().lastSeasonSaleQuestion;
  if (sinceLastSearch.TotalHours() >= CHECK_SEASON_SALE_PAUSE_HOURS) FindSeasonalSalePackNow();
}

void SaleDataHolder::FindSeasonalSalePackNow() {
  SaleData& data = Record();
  const bool hasDecision = !data.lastSeasonSaleDecision.name.empty();
  if (data.seasonalSaleIsActive && hasDecision) return;
  data.seasonalSaleIsActive = false;
  if (!data.schedule.data.sales.empty() && !LangManager::Lang_locale().empty()) {
    for (const Sale& sale : GetEligibleSales()) Trace("eligible: " + sale.name);
    if (hasDecision) ConsumeSeasonSaleTicket();
  }
  data.lastSeasonSaleQuestion = GetClock().UtcNow();
  // Has to follow ConsumeSeasonSaleTicket, which still reads the decision wiped here.
  data.lastSeasonSaleDecision = {};
  Save();
}

// The caller saves.
void SaleDataHolder::ConsumeSeasonSaleTicket() {
  SaleData& data = Record();
  const Sale& sale = data.lastSeasonSaleDecision;
  // A sale that stops in 4 days stays active and keeps its ticket. One that stops in 2 days, or in
  // exactly 3, has its ticket spent, and GetEligibleSales drops it from then on.
  data.seasonalSaleIsActive = GetTimePointNow().AddDays(LASTING_SALE_DAYS).ToUnixSeconds() < sale.stop;
  if (!data.seasonalSaleIsActive) data.ticketsGone.push_back(sale.Ticket());
}

void SaleDataHolder::ClearSeasonalSalesTickets() {
  Record().ticketsGone.clear();
  Save();
}

}  // namespace bw
