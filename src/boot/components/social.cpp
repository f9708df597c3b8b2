#include "boot/components/components.h"

namespace bw {

void RegisterSocialComponents(ComponentRegistry& registry) {}

}  // namespace bw
