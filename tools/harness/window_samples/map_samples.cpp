#include "harness/window_samples.h"

namespace bw {

void AddMapSamples(WindowSamples&) {}

}  // namespace bw
