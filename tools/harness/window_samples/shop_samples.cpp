#include "harness/window_samples.h"

namespace bw {

void AddShopSamples(WindowSamples&) {}

}  // namespace bw
