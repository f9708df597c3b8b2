#pragma once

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
  // A list without a date is today's.
  void ReadFromJson(const Json& json);
  std::string ToJsonString() const;

  // A local midnight.
  DateTime LastUpdateDate;
  RatingRows Data;
};

}  // namespace bw
