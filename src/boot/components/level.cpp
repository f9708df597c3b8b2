#include "boot/components/components.h"

namespace bw {

void RegisterLevelComponents(ComponentRegistry& registry) {}

}  // namespace bw
