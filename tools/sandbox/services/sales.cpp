// The game server's clock and its schedule of seasonal sales.

#include <ctime>
#include <memory>

#include "sandbox/service.h"

namespace bw::sandbox {
namespace {

constexpr int64_t WEEK_SECONDS = 7 * 86400;

struct Sales {
  // Zero stands for the real clock, so sending the "time" command with unix_time 0 sets a stopped
  // clock going again.
  int64_t Now() const { return fixedTime != 0 ? fixedTime : std::time(nullptr); }

  int64_t fixedTime = 0;
  std::string version = "1.0.0";
  Json schedule;
};

// The sale is in its middle at the given time: for now = 1000000 it starts at 395200 and stops at
// 1604800.
Json SaleAround(int64_t now) {
  return Json::Object({{"name", "harvest_fair"},
                       {"lang", Json::Array({"any"})},
                       {"locale", Json::Array({"any"})},
                       {"start", now - WEEK_SECONDS},
                       {"stop", now + WEEK_SECONDS},
                       {"path_android", ""},
                       {"path_ios", ""}});
}

}  // namespace

void AddSales(const Service& service) {
  const auto sales = std::make_shared<Sales>();
  // The dates are worked out once, here. Moving the clock by more than a week later on takes it
  // out of this sale.
  sales->schedule.Add(SaleAround(sales->Now()));

  service.Message("authentication/getServerTime", [sales](const Json&, Json&) {
    return Json::Object({{"success", true}, {"unix_time", sales->Now()}});
  });
  service.Message("authentication/getMobileActions", [sales](const Json& params, Json&) {
    // A caller that already has this version gets an empty list, so a changed schedule reaches it
    // only along with a changed doc_version.
    const bool isUpToDate = params.GetString("doc_version") == sales->version;
    return Json::Object({{"success", true},
                         {"doc_version", sales->version},
                         {"sales", isUpToDate ? Json::Array() : sales->schedule}});
  });
  service.Control("time", [sales](const Json& arguments) {
    sales->fixedTime = arguments.GetLong("unix_time");
    return Json::Object();
  });
  service.Control("schedule", [sales](const Json& arguments) {
    sales->version = arguments.GetString("doc_version");
    sales->schedule = arguments["sales"];
    return Json::Object();
  });
}

}  // namespace bw::sandbox
