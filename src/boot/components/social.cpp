#include "boot/components/components.h"

#include "social/integration.h"
#include "social/web_view/web_view_object.h"

namespace bw {

void RegisterSocialComponents(ComponentRegistry& registry) {
  registry.Add<Integration>("Integration");
  registry.Add<WebViewObject>("WebViewObject");
}

}  // namespace bw
