#include "boot/components/components.h"

namespace bw {

void RegisterAnalyticsComponents(ComponentRegistry& registry) {}

}  // namespace bw
