#include "boot/components/components.h"

namespace bw {

void RegisterFieldComponents(ComponentRegistry& registry) {}

}  // namespace bw
