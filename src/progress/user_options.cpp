#include "progress/user_options.h"

#include "app/text/lang_manager.h"
#include "base/json.h"
#include "engine/services.h"
#include "platform/device.h"

namespace bw {

UserOptions::UserOptions() : Language(LangManager::ChooseDefaultLanguage(GetDevice().SystemLanguage())) {}

void UserOptions::ReadFromJson(const Json& json) {
  Language = static_cast<LangType>(json["Language"].AsInt());
  Sound = json["Sound"].AsBool();
  Music = json["Music"].AsBool();
  TileType = static_cast<TileTypeOption>(json["TileType"].AsInt());
}

std::string UserOptions::ToJsonString() const {
  return Json::Object({{"Language", static_cast<int>(Language)},
                       {"Sound", Sound},
                       {"Music", Music},
                       {"TileType", static_cast<int>(TileType)}})
      .Dump();
}

}  // namespace bw
