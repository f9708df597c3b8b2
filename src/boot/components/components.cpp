/*
 * Builds one registry by passing it in turn to eleven group functions, then hands it to the caller
 * by value.
 */
#include "boot/components/components.h"

namespace bw {

ComponentRegistry MakeGameComponents() {
  // The groups take this same object by reference, so their entries add up. A group that is not
  // called below is absent from the result, though the program still compiles.
  ComponentRegistry registry;
  RegisterAppComponents(registry);
  RegisterFieldComponents(registry);
  RegisterLevelComponents(registry);
  RegisterUiComponents(registry);
  RegisterWindowComponents(registry);
  RegisterServerComponents(registry);
  RegisterSocialComponents(registry);
  RegisterShopComponents(registry);
  RegisterEventsComponents(registry);
  RegisterAnalyticsComponents(registry);
  RegisterDevtoolsComponents(registry);
  return registry;
}

}  // namespace bw
