#pragma once

#include <string_view>

#include "platform/picture.h"

namespace bw {

// A PNG or JPEG, one unit to a pixel. Null when the bytes are neither, are damaged, or claim a size
// that would exhaust the memory.
PicturePtr DecodePhoto(std::string_view bytes);

}  // namespace bw
