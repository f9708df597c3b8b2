/*
 * Turns the saved state of the offers into one JSON text and back. The two functions mirror each
 * other: a field must have the same key and the same form in both, or its value is lost at the
 * next load. Dates are written as text and the pack phase as its number.
 */
#include "shop/sales/sale_data.h"

#include "base/json.h"
#include "base/text.h"

namespace bw {

std::string SaleData::ToJsonString() const {
  // The schedule and the last decision are stored as strings that hold JSON of their own, so
  // ReadFromJson parses them a second time.
  return Json::Object({{"last_known_real_time", lastKnownRealTime.ToString()},
                       {"newbie_pack_start_date", NewbiePackStartDate.ToString()},
                       {"newbie_pack_init_done", NewbiePackInitDone},
                       {"newbie_pack_enabled", NewbiePackEnabled},
                       {"newbie_pack_start_set", NewbiePackStartSet},
                       {"newbie_pack_expired", NewbiePackExpired},
                       {"player_payment_group", PlayerPaymentGroup},
                       {"packs_sale_time", PacksSaleTime.ToString()},
                       {"packs_sale_status", static_cast<int>(PacksSaleStatus)},
                       {"schedule", schedule.ToJson().Dump()},
                       {"last_season_sale_question", lastSeasonSaleQuestion.ToString()},
                       {"last_season_sale_decision", lastSeasonSaleDecision.ToJson().Dump()},
                       {"tickets_gone", Join(ticketsGone, ",")},
                       {"seasonal_sale_is_active", seasonalSaleIsActive}})
      .Dump();
}

void SaleData::ReadFromJson(const Json& json) {
  const auto date = [&](std::string_view key) {
    // A date that can't be read becomes the default one and doesn't stop the rest from loading.
    return DateTime::Parse(json.GetString(key)).value_or(DateTime());
  };
  lastKnownRealTime = date("last_known_real_time");
  NewbiePackStartDate = date("newbie_pack_start_date");
  NewbiePackInitDone = json.GetBool("newbie_pack_init_done");
  NewbiePackEnabled = json.GetBool("newbie_pack_enabled");
  NewbiePackStartSet = json.GetBool("newbie_pack_start_set");
  NewbiePackExpired = json.GetBool("newbie_pack_expired");
  PlayerPaymentGroup = json.GetInt("player_payment_group");
  PacksSaleTime = date("packs_sale_time");
  // The number isn't checked here. TrySwitchSalePackStatus acts on Shown and Hidden alone, so an
  // unknown phase stays as it is.
  PacksSaleStatus = static_cast<PackPhase>(json.GetInt("packs_sale_status"));
  schedule = SaleSchedule::Parse(json.GetString("schedule"));
  lastSeasonSaleQuestion = date("last_season_sale_question");
  lastSeasonSaleDecision =
      Sale::FromJson(Json::ParseObjectOrEmpty(json.GetString("last_season_sale_decision")));
  // Without the key the list keeps what it held. The comma separates the tickets, so a ticket must
  // not contain one.
  if (json.Has("tickets_gone")) ticketsGone = Split(json.GetString("tickets_gone"), ',');
  seasonalSaleIsActive = json.GetBool("seasonal_sale_is_active");
}

}  // namespace bw
