#include "harness/window_samples.h"

namespace bw {

void AddSocialSamples(WindowSamples&) {}

}  // namespace bw
