#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/picture.h"

namespace bw {

class PaintCache;

// Reads no more than the root element: the drawing is parsed when it is painted, or its painting found in the
// cache, which may be null. Throws, naming the file.
PicturePtr LoadSvgFile(const std::string& path, std::shared_ptr<PaintCache> cache = nullptr);

// Null when the bytes are not an SVG drawing with a size. It cannot load files or addresses.
PicturePtr DecodeSvg(std::string_view bytes);

}  // namespace bw
