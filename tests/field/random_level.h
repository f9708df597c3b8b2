#pragma once

#include "base/json.h"
#include "base/random.h"

namespace bw {

// A level in the season format that mixes mechanics with no regard for sense: a few of them on most boards,
// all of them on some.
Json RandomLevel(Random& random);

}  // namespace bw
