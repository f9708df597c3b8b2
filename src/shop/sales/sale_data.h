#pragma once

#include "base/date_time.h"
#include "shop/sales/sale_schedule.h"

namespace bw {

// The values are stored.
enum class PackPhase { NotStarted = 0, Shown = 1, Hidden = 2 };

// The saved state of the timed offers. Its dates are UTC, except for the server's time, which is local.
struct SaleData {
  std::string ToJsonString() const;
  void ReadFromJson(const Json& json);

  DateTime lastKnownRealTime;
  DateTime NewbiePackStartDate;
  bool NewbiePackInitDone = false;
  bool NewbiePackEnabled = false;
  bool NewbiePackStartSet = false;
  bool NewbiePackExpired = false;
  int PlayerPaymentGroup = 0;
  // When the current phase ends.
  DateTime PacksSaleTime;
  PackPhase PacksSaleStatus = PackPhase::NotStarted;
  SaleSchedule schedule;
  DateTime lastSeasonSaleQuestion;
  Sale lastSeasonSaleDecision;
  std::vector<std::string> ticketsGone;
  bool seasonalSaleIsActive = false;
};

}  // namespace bw
