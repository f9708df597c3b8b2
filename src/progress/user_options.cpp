/*
 * Turns the player's settings into JSON text and reads them back. Enums are stored as their
 * integer values, so renumbering an enumerator changes the meaning of records already saved. Both
 * directions share the same four keys, and a switch that can't be read doesn't stop the fields
 * after it from being read.
 */
#include "progress/user_options.h"

#include <limits>
#include "app/text/lang_manager.h"

#include "base/json.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/services.h"
#include "platform/device.h"
#include "progress/stored_number.h"

namespace bw {

UserOptions::UserOptions() : Language(LangManager::ChooseDefaultLanguage(GetDevice().SystemLanguage())) {}

namespace {

constexpr std::string_view RECORD = "OptionsData";

// A switch that can't be read stays as it was.
void ReadSwitch(const Json& json, std::string_view key, bool& value) {
  try {
    value = json[key].AsBool();
  } catch (const JsonError&) {
    Log::Warning(Format("The stored \"{0}\" held no switch for \"{1}\"; it stays {2}", RECORD, key, value));
  }
}

}  // namespace

void UserOptions::ReadFromJson(const Json& json) {
  int language = static_cast<int>(Language);
  StoredNumber::Read(json["Language"], language, 0, std::numeric_limits<int>::max(), RECORD, "Language");
  Language = static_cast<LangType>(language);
  ReadSwitch(json, "Sound", Sound);
  ReadSwitch(json, "Music", Music);
  int tiles = static_cast<int>(TileType);
  // The last enumerator is the upper bound, so the range is 0 to 1 now; a tile type added after
  // WithEyes needs the bound moved along with it.
  StoredNumber::Read(json["TileType"], tiles, 0, static_cast<int>(TileTypeOption::WithEyes), RECORD,
                     "TileType");
  TileType = static_cast<TileTypeOption>(tiles);
}

std::string UserOptions::ToJsonString() const {
  return Json::Object({{"Language", static_cast<int>(Language)},
                       {"Sound", Sound},
                       {"Music", Music},
                       {"TileType", static_cast<int>(TileType)}})
      .Dump();
}

}  // namespace bw
