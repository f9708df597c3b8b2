#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

class Json;

// A seasonal sale of the server's schedule. One without a name stands for no sale.
struct Sale {
  static Sale FromJson(const Json& json);
  Json ToJson() const;
  // What marks this run of the sale as used up.
  std::string Ticket() const { return name + std::to_string(start); }

  std::string name;
  std::vector<std::string> lang;
  std::vector<std::string> locale;
  // Unix seconds.
  int64_t start = 0;
  int64_t stop = 0;
  std::string path_android;
  std::string path_ios;
};

struct SaleScheduleData {
  bool success = false;
  std::string doc_version = "0.0.0";
  std::vector<Sale> sales;
};

// The server's schedule of seasonal sales, as it is received and as it is stored.
struct SaleSchedule {
  // More, or a longer text, comes from a server gone wrong, and would cost memory at every start.
  static constexpr size_t MOST_SALES = 500;
  static constexpr size_t MOST_TEXT_BYTES = 1 << 20;

  // A text that can't be read, or is too long, gives an empty schedule. Sales beyond the first 500 are left
  // out.
  static SaleSchedule Parse(std::string_view text);
  Json ToJson() const;

  bool success = false;
  SaleScheduleData data;
};

}  // namespace bw
