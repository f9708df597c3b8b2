#pragma once

#include "level_data/generator_info.h"

namespace bw {
class Json;
}

namespace bw::SeasonReading {

// The refill and spawn settings of a level object.
GeneratorInfo ReadGenerator(const Json& level);

}  // namespace bw::SeasonReading
