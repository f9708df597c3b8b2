#pragma once

#include <string>
#include <string_view>

#include "platform/picture.h"

namespace bw {

// Reads no more than the root element: the drawing is parsed when it is painted. Throws, naming the file.
PicturePtr LoadSvgFile(const std::string& path);

// Null when the bytes are not an SVG drawing with a size. It cannot load files or addresses.
PicturePtr DecodeSvg(std::string_view bytes);

}  // namespace bw
