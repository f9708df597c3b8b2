#include "boot/components/components.h"

namespace bw {

void RegisterShopComponents(ComponentRegistry& registry) {}

}  // namespace bw
