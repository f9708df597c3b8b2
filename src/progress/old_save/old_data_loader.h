#pragma once

#include <optional>
#include <string>

#include "progress/old_save/old_data_model.h"

namespace bw {

// Finds and decodes the older generation's save, which is Base64 of a JSON object. The file is never changed.
class OldDataLoader {
 public:
  static constexpr const char* AUTH_FILE = "filesauth.data";

  static std::string GetAuthDataPath();
  // Nothing, and a line in the log, when there is no such file or it can't be decoded.
  static std::optional<OldDataModel::RootObject> LoadOldData();
};

}  // namespace bw
