#pragma once

#include <string>

namespace bw {

class Json;
enum class LangType;

enum class TileTypeOption { Usual = 0, WithEyes = 1 };

// What the player has chosen in the settings.
struct UserOptions {
  // Starts in the device's language.
  UserOptions();

  // An absent key reads as 0 or false, not as a new player's choice.
  void ReadFromJson(const Json& json);
  std::string ToJsonString() const;

  LangType Language;
  bool Sound = true;
  bool Music = true;
  TileTypeOption TileType = TileTypeOption::Usual;
};

}  // namespace bw
