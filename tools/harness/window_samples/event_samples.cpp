#include "harness/window_samples.h"

namespace bw {

void AddEventSamples(WindowSamples&) {}

}  // namespace bw
