#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "progress/old_save/old_data_model.h"

namespace bw {

// Finds and decodes the older generation's save, which is Base64 of a JSON object. The file is never changed.
class OldDataLoader {
 public:
  static constexpr const char* AUTH_FILE = "filesauth.data";

  static std::string GetAuthDataPath();
  // Nothing, and a line in the log, when there is no such file or it can't be decoded.
  static std::optional<OldDataModel::RootObject> LoadOldData();
  // Pieces of 512 UTF-16 units, the last one shorter; none for the empty text.
  static std::vector<std::string> SplitStringByLength(std::string_view text);
};

}  // namespace bw
