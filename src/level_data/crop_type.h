#pragma once

#include "base/enum_names.h"

namespace bw {

// A buried crop and the cells that it covers, columns by rows.
enum class CropType {
  Beet2x2 = 0,
  Carrot3x2 = 1,
  Carrot2x3 = 2,
};

EnumTable<CropType> EnumEntries(CropType);

}  // namespace bw
