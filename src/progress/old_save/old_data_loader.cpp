/*
 * Reads the older save from the data folder and turns it into the old data model, and separately
 * cuts long texts into pieces. Loading goes from file to Base64 to JSON to the player's fields,
 * and gives nothing if a stage fails.
 */
#include "progress/old_save/old_data_loader.h"

#include <algorithm>

#include "base/cipher.h"
#include "base/json.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/services.h"
#include "platform/files.h"

namespace bw {
namespace {

constexpr size_t PIECE_LENGTH = 512;

bool IsHighSurrogate(char16_t unit) {
  return unit >= 0xD800 && unit < 0xDC00;
}

}  // namespace

std::string OldDataLoader::GetAuthDataPath() {
  return Files::Join(GetDataFolder(), AUTH_FILE);
}

std::optional<OldDataModel::RootObject> OldDataLoader::LoadOldData() {
  const std::string path = GetAuthDataPath();
  Log::Info("try search user data at path: " + path);
  if (!Files::Exists(path)) {
    Log::Info("cannot found file at path: " + path);
    return std::nullopt;
  }

  Log::Info("file exists at path: " + path);
  // A failed read or decoding falls through as empty text, so the single check for a "player"
  // object below covers each of these failures.
  const Json json = Json::ParseObjectOrEmpty(Cipher::FromBase64(Files::Read(path).value_or("")).value_or(""));
  if (!json["player"].IsObject()) {
    Log::Warning("cannot read file");
    return std::nullopt;
  }
  OldDataModel::RootObject old;
  // Only the player is read; the root's other fields keep their defaults.
  old.player.ReadFromJson(json["player"]);
  return old;
}

std::vector<std::string> OldDataLoader::SplitStringByLength(std::string_view text) {
  const std::u16string units = ToUtf16(text);
  std::vector<std::string> pieces;
  for (size_t start = 0; start < units.size();) {
    size_t length = std::min(PIECE_LENGTH, units.size() - start);
    // A character of two units stays whole: cut apart, neither half could be written as UTF-8.
    if (length == PIECE_LENGTH && IsHighSurrogate(units[start + length - 1])) --length;
    pieces.push_back(ToUtf8(units.substr(start, length)));
    // Moves on by the shortened length, so a unit held back opens the next piece: 600 units with a
    // pair across the 512 mark give pieces of 511 and 89.
    start += length;
  }
  return pieces;
}

}  // namespace bw
