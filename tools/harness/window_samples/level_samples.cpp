#include "harness/window_samples.h"

namespace bw {

void AddLevelSamples(WindowSamples&) {}

}  // namespace bw
