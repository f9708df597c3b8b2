#include "boot/components/components.h"

namespace bw {

void RegisterUiComponents(ComponentRegistry& registry) {}

}  // namespace bw
