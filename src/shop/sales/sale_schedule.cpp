/*
 * Reads the schedule of seasonal sales from JSON text and writes it back in the same shape, so
 * that one Parse serves both the received and the stored text. Parse limits the length of the text
 * first and the number of sales afterwards.
 */
#include "shop/sales/sale_schedule.h"

#include "base/json.h"

namespace bw {

Sale Sale::FromJson(const Json& json) {
  // The values are matched to the fields by position, so their order must follow the declaration
  // of Sale.
  return {json.GetString("name"),    json.GetStrings("lang"), json.GetStrings("locale"),
          json.GetLong("start"),     json.GetLong("stop"),    json.GetString("path_android"),
          json.GetString("path_ios")};
}

Json Sale::ToJson() const {
  return Json::Object({{"name", name},
                       {"lang", Json::ArrayOf(lang)},
                       {"locale", Json::ArrayOf(locale)},
                       {"start", start},
                       {"stop", stop},
                       {"path_android", path_android},
                       {"path_ios", path_ios}});
}

SaleSchedule SaleSchedule::Parse(std::string_view text) {
  // The length is checked before any parsing, and a text of exactly the limit still passes.
  const Json json = Json::ParseObjectOrEmpty(text.size() <= MOST_TEXT_BYTES ? text : std::string_view());
  const Json& data = json.GetObject("data");
  SaleSchedule schedule;
  schedule.success = json.GetBool("success");
  schedule.data.success = data.GetBool("success");
  // A schedule without a version keeps the default "0.0.0".
  schedule.data.doc_version = data.GetString("doc_version", schedule.data.doc_version);
  for (const Json& sale : data.GetArray("sales")) {
    // Stops at the limit and keeps the sales read so far.
    if (schedule.data.sales.size() == MOST_SALES) break;
    schedule.data.sales.push_back(Sale::FromJson(sale));
  }
  return schedule;
}

Json SaleSchedule::ToJson() const {
  Json sales = Json::Array();
  for (const Sale& sale : data.sales) sales.Add(sale.ToJson());
  const Json body =
      Json::Object({{"success", data.success}, {"doc_version", data.doc_version}, {"sales", sales}});
  return Json::Object({{"success", success}, {"data", body}});
}

}  // namespace bw
