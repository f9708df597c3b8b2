/*
 * Reads and writes the map's levels and seasons as JSON. Reading mends bad values instead of
 * giving up, and passes one flag upward, from value to level to season, that tells whether all was
 * in order.
 */
#include "progress/player_data.h"

#include <algorithm>
#include <limits>

#include "base/json.h"
#include "base/json_writer.h"
#include "progress/stored_number.h"

namespace bw::PlayerData {

namespace {

constexpr int MOST = std::numeric_limits<int>::max();

bool ReadFlag(const Json& value, bool& flag) {
  // A value that is no boolean leaves the flag as it was, and the caller learns of it from the
  // result.
  try {
    flag = value.AsBool();
    return true;
  } catch (const JsonError&) {
    return false;
  }
}

}  // namespace

bool Level::ReadFromJsonObject(const Json& json) {
  bool inRange = StoredNumber::ReadQuietly(json["score"], Score, 0, MOST);
  // The read stands before "&& inRange" on purpose: the other way round, one bad value would skip
  // the reads after it.
  inRange = StoredNumber::ReadQuietly(json["stars"], Stars, 0, 3) && inRange;
  return StoredNumber::ReadQuietly(json["normal_att"], NormalAttempts, 0, MOST) && inRange;
}

void Level::WriteJson(JsonWriter& writer) const {
  writer.BeginObject()
      .Field("score", Score)
      .Field("stars", Stars)
      .Field("normal_att", NormalAttempts)
      .EndObject();
}

bool Season::ReadFormJson(const Json& json) {
  bool inRange = ReadFlag(json["is_opened"], IsOpened);
  const auto& levels = json.GetArray("levels");
  // Entries beyond the array are ignored: of 25 stored levels the first 20 are read, and with 15
  // stored the last five stay as they were.
  for (std::size_t i = 0; i < std::min(levels.size(), Levels.size()); ++i)
    inRange = Levels[i].ReadFromJsonObject(levels[i]) && inRange;
  const auto& bags = json.GetArray("opened_bags");
  for (std::size_t i = 0; i < std::min(bags.size(), OpenedBags.size()); ++i)
    inRange = ReadFlag(bags[i], OpenedBags[i]) && inRange;
  return inRange;
}

// Levels and bags are written without an index, so their order in the arrays is what identifies
// them on reading.
void Season::WriteJson(JsonWriter& writer) const {
  writer.BeginObject().Field("is_opened", IsOpened).Key("levels").BeginArray();
  for (const Level& level : Levels) level.WriteJson(writer);
  writer.EndArray().Key("opened_bags").BeginArray();
  for (const bool opened : OpenedBags) writer.Value(opened);
  writer.EndArray().EndObject();
}

}  // namespace bw::PlayerData
