#include "boot/components/components.h"

namespace bw {

void RegisterDevtoolsComponents(ComponentRegistry& registry) {}

}  // namespace bw
