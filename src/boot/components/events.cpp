#include "boot/components/components.h"

namespace bw {

void RegisterEventsComponents(ComponentRegistry& registry) {}

}  // namespace bw
