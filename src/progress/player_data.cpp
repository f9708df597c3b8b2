#include "progress/player_data.h"

#include <algorithm>

#include "base/json.h"
#include "base/json_writer.h"

namespace bw::PlayerData {

void Level::ReadFromJsonObject(const Json& json) {
  Score = json["score"].AsInt();
  Stars = json["stars"].AsInt();
  NormalAttempts = json["normal_att"].AsInt();
}

void Level::WriteJson(JsonWriter& writer) const {
  writer.BeginObject()
      .Field("score", Score)
      .Field("stars", Stars)
      .Field("normal_att", NormalAttempts)
      .EndObject();
}

void Season::ReadFormJson(const Json& json) {
  IsOpened = json["is_opened"].AsBool();
  const auto& levels = json.GetArray("levels");
  for (std::size_t i = 0; i < std::min(levels.size(), Levels.size()); ++i)
    Levels[i].ReadFromJsonObject(levels[i]);
  const auto& bags = json.GetArray("opened_bags");
  for (std::size_t i = 0; i < std::min(bags.size(), OpenedBags.size()); ++i) OpenedBags[i] = bags[i].AsBool();
}

void Season::WriteJson(JsonWriter& writer) const {
  writer.BeginObject().Field("is_opened", IsOpened).Key("levels").BeginArray();
  for (const Level& level : Levels) level.WriteJson(writer);
  writer.EndArray().Key("opened_bags").BeginArray();
  for (const bool opened : OpenedBags) writer.Value(opened);
  writer.EndArray().EndObject();
}

}  // namespace bw::PlayerData
