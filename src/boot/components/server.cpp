#include "boot/components/components.h"

namespace bw {

void RegisterServerComponents(ComponentRegistry& registry) {}

}  // namespace bw
