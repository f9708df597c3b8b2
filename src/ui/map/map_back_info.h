#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "platform/picture.h"

namespace bw {

// A season's picture on the map, and the centres of its level buttons in level order.
struct MapBackInfo {
  // One of the backgrounds listed in config/map_backgrounds.json.
  static std::shared_ptr<const MapBackInfo> BuiltIn(int index);
  // Reads a downloaded bundle, whose format docs/map.md gives. Null when it is malformed.
  static std::shared_ptr<const MapBackInfo> FromBundle(std::string_view bundle);

  PicturePtr Back;
  std::vector<Vec2> LevelCoords;
};

using MapBackInfoPtr = std::shared_ptr<const MapBackInfo>;

}  // namespace bw
