#include "progress/old_save/old_data_loader.h"

#include "base/cipher.h"
#include "base/json.h"
#include "base/log.h"
#include "engine/services.h"
#include "platform/files.h"

namespace bw {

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
  const Json json = Json::ParseObjectOrEmpty(Cipher::FromBase64(Files::Read(path).value_or("")).value_or(""));
  if (!json["player"].IsObject()) {
    Log::Warning("cannot read file");
    return std::nullopt;
  }
  OldDataModel::RootObject old;
  old.player.ReadFromJson(json["player"]);
  return old;
}

}  // namespace bw
