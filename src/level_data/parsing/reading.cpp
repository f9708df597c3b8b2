/*
 * Reads single fields and small tables of a season file from parsed JSON, with the number and bool
 * readers inside Within so that an error names its key and outer Within calls can put the level
 * and season in front.
 */
#include "level_data/parsing/reading.h"

#include "level_data/season_words.h"

namespace bw::SeasonReading {

int ReadInt(const Json& object, std::string_view key) {
  return Within([&] { return object[key].AsInt(); }, "\"{0}\"", key);
}

float ReadFloat(const Json& object, std::string_view key) {
  return Within([&] { return object[key].AsFloat(); }, "\"{0}\"", key);
}

bool ReadBool(const Json& object, std::string_view key) {
  return Within([&] { return object[key].AsBool(); }, "\"{0}\"", key);
}

std::string ReadText(const Json& object, std::string_view key) {
  const Json& value = object[key];
  return value.IsArray() || value.IsObject() ? value.Dump() : value.AsString();
}

const Json& ReadOptionalObject(const Json& object, std::string_view key) {
  const Json& value = object[key];
  if (!value.IsNull() && !value.IsObject()) throw LevelDataError(Format("\"{0}\" must be an object", key));
  return value;
}

const Json& RequireObject(const Json& value) {
  if (!value.IsObject()) throw LevelDataError("an object is needed here");
  return value;
}

ColorWeight ReadColorWeights(const Json& object) {
  ColorWeight weights;
  for (const auto& [color, word] : SeasonWords::Colors()) {
    const float weight = object.GetFloat(word);
    // A colour of weight 0 or less gets no entry at all, and neither does a NaN.
    if (weight > 0) weights.Set(color, weight);
  }
  return weights;
}

SuperTileFlags ReadSuperTileFlags(const Json& object) {
  SuperTileFlags flags;
  for (const JsonMember& member : object.Members()) {
    // Only words present in the object get a flag, which may be false; the value under an unknown
    // key isn't read.
    if (const auto type = FindByName(SeasonWords::SuperTiles(), member.key))
      flags.Set(*type, ReadBool(object, member.key));
  }
  return flags;
}

bool AddsUpToOne(const ColorWeight& weights) {
  float sum = 0;
  for (const auto& [color, weight] : weights) sum += weight;
  // Weights 0.5, 0.25 and 0.25 pass; an empty table sums to 0 and fails.
  return sum == 1.0f;
}

}  // namespace bw::SeasonReading
