/*
 * Builds a season's picture and button centres from the game's own config or from a downloaded
 * bundle. Both ways share ReadCoords but differ on bad data: a bundle yields null, while a broken
 * built-in list throws.
 */
#include "ui/map/map_back_info.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/cipher.h"
#include "base/json.h"
#include "engine/resources/resources.h"
#include "engine/services.h"
#include "platform/display.h"
#include "progress/game_constants.h"

namespace bw {
namespace {

// A button further from the panel's centre could never be scrolled into view.
constexpr Vec2 REACH{1560, 1386};

// One bad pair rejects the whole list, since dropping it would shift the later buttons to the
// wrong levels. A pair of 1600 and 0 fails, as 1600 exceeds 1560.
std::optional<std::vector<Vec2>> ReadCoords(const Json& list) {
  if (!list.IsArray()) return std::nullopt;
  std::vector<Vec2> coords;
  for (const Json& pair : list.Items()) {
    // Surplus pairs are ignored unchecked; a shorter list is accepted as it is.
    if (coords.size() == GameConstants::MAX_LEVEL_IN_SEASON) break;
    if (pair.Size() != 2 || !pair[0].IsNumber() || !pair[1].IsNumber()) return std::nullopt;
    if (std::abs(pair[0].AsDouble()) > REACH.x || std::abs(pair[1].AsDouble()) > REACH.y) return std::nullopt;
    coords.push_back({pair[0].AsFloat(), pair[1].AsFloat()});
  }
  return coords;
}

}  // namespace

MapBackInfoPtr MapBackInfo::BuiltIn(int index) {
  const Json& entry = GetResources().GetJson("config/map_backgrounds.json")[static_cast<size_t>(index)];
  return std::make_shared<MapBackInfo>(MapBackInfo{GetResources().FindPicture(entry.GetString("picture")),
                                                   ReadCoords(entry["levels"]).value()});
}

MapBackInfoPtr MapBackInfo::FromBundle(std::string_view bundle) {
  const Json document = Json::ParseObjectOrEmpty(bundle);
  const Json& asset = document.GetObject("MapBackInfo");
  auto coords = ReadCoords(asset["LevelCoords"]);
  const auto bytes = Cipher::FromBase64(asset.GetString("Back"));
  // Checked before decoding, because the picture needs the bytes.
  if (!coords || !bytes) return nullptr;
  PicturePtr picture = GetDisplay().DecodePicture(*bytes);
  if (!picture) return nullptr;
  return std::make_shared<MapBackInfo>(MapBackInfo{std::move(picture), std::move(*coords)});
}

}  // namespace bw
