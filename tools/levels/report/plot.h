#pragma once

#include <string>

#include "levels/report/measurement.h"

namespace bw {

// An SVG picture of win rate against level number: the first seasons level by level, and then the whole map.
std::string PlotWinRates(const Measurements& measurements);

}  // namespace bw
