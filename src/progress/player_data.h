#pragma once

#include <array>
#include <string_view>

#include "progress/game_constants.h"

namespace bw {
class Json;
class JsonWriter;
}  // namespace bw

// What the player has reached on the map.
namespace bw::PlayerData {

struct Level {
  bool IsPassed() const { return Score > 0; }

  // False when a value was out of range, or unusable, and was mended.
  bool ReadFromJsonObject(const Json& json);
  void WriteJson(JsonWriter& writer) const;

  bool operator==(const Level&) const = default;

  int Score = 0;  // The best; 0 until the level is won.
  int Stars = 0;
  int NormalAttempts = 0;
};

struct Season {
  // Reserved: a season's place in the list is its number, so it is not written.
  static constexpr std::string_view NUMBER_KEY = "season";

  // Levels and bags that the object lacks keep their values. False when a value was out of range, or
  // unusable, and was mended.
  bool ReadFormJson(const Json& json);
  void WriteJson(JsonWriter& writer) const;

  bool operator==(const Season&) const = default;

  std::array<Level, GameConstants::MAX_LEVEL_IN_SEASON> Levels{};
  std::array<bool, GameConstants::MAX_BAGS_COUNT> OpenedBags{};
  bool IsOpened = false;
};

}  // namespace bw::PlayerData
