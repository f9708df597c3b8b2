/*
 * Converts ratings between JSON and rows, for the server's replies and for the stored copy alike.
 * The date decides whether the copy still counts as today's.
 */
#include "server/top/top_players_data.h"

#include "app/time/time_utils.h"
#include "base/json.h"
#include "engine/services.h"
#include "platform/clock.h"

namespace bw {
namespace {

constexpr const char* LAST_UPDATE_DATE_KEY = "last_update_date";
constexpr const char* LAST_UPDATE_DATE_TIMESTAMP_KEY = "last_update_date_timestamp";

}  // namespace

SingleRatingRecord SingleRatingRecord::FromJson(const Json& json) {
  return {
      .Name = GetFullName(json.GetString("first_name"), json.GetString("last_name"), json.GetString("name")),
      .Uid = json.GetString("ppid"),
      .Level = json.GetInt("level_number"),
      .Stars = json.GetInt("stars")};
}

std::string SingleRatingRecord::GetFullName(const std::string& firstName, const std::string& lastName,
                                            const std::string& fullName) {
  // A full name wins over its parts. ToJson writes the finished name under "name", so a stored
  // record comes back through this line unchanged.
  if (!fullName.empty()) return fullName;
  if (!firstName.empty()) return firstName + " " + lastName;
  return lastName.empty() ? DEFAULT_NAME : lastName;
}

Json SingleRatingRecord::ToJson() const {
  return Json::Object({{"name", Name}, {"stars", Stars}, {"level_number", Level}, {"ppid", Uid}});
}

void TopPlayersData::ReadFromJson(const Json& json) {
  // Either key counts as a date. The fallback to today dates a reply that has neither; with no
  // rows it still counts as not fetched, as TopController also asks for rows.
  const bool isDated = json.Has(LAST_UPDATE_DATE_TIMESTAMP_KEY) || json.Has(LAST_UPDATE_DATE_KEY);
  LastUpdateDate = isDated ? TimeUtils::GetDateTimeFromJson(json, LAST_UPDATE_DATE_KEY,
                                                            LAST_UPDATE_DATE_TIMESTAMP_KEY, false)
                                 .Date()
                           : GetClock().Today();
  Data.clear();
  for (const Json& row : json.GetArray("data")) {
    // Checked before the row is added, so the list stops at exactly 100 and the 101st row is never
    // converted.
    if (Data.size() == MOST_ROWS) break;
    Data.push_back(SingleRatingRecord::FromJson(row));
  }
}

std::string TopPlayersData::ToJsonString() const {
  Json rows = Json::Array();
  for (const SingleRatingRecord& record : Data) rows.Add(record.ToJson());
  return Json::Object(
             {{LAST_UPDATE_DATE_TIMESTAMP_KEY, TimeUtils::GetUnixTimeStamp(LastUpdateDate)}, {"data", rows}})
      .Dump();
}

}  // namespace bw
