#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "base/date_time.h"

namespace bw {

class Json;

// One row of a rating.
struct SingleRatingRecord {
  static constexpr const char* DEFAULT_NAME = "Player";

  static SingleRatingRecord FromJson(const Json& json);
  static std::string GetFullName(const std::string& firstName, const std::string& lastName,
                                 const std::string& fullName);
  Json ToJson() const;

  std::string Name;
  std::string Uid;
  int Level = 0;
  int Stars = 0;
};

using RatingRows = std::vector<SingleRatingRecord>;

// A rating, as the server sends it and as it is stored.
struct TopPlayersData {
  // Both ratings are a top hundred. A longer list, and a text too long for one, come from a server gone
  // wrong and would cost memory at every start.
  static constexpr size_t MOST_ROWS = 100;
  static constexpr size_t MOST_TEXT_BYTES = 256 << 10;

  // A list without a date is today's. Rows beyond the hundredth are left out.
  void ReadFromJson(const Json& json);
  std::string ToJsonString() const;

  // A local midnight.
  DateTime LastUpdateDate;
  RatingRows Data;
};

}  // namespace bw
