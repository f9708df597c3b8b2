#pragma once

#include "platform/picture.h"

namespace bw {

// The picture of a season's collection item. Null when there is none: a downloaded season may name a picture
// that this version lacks, or none at all.
PicturePtr FindCollectionPicture(int season);

}  // namespace bw
