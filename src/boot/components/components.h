/*
 * Declares the function that builds the whole registry and the group functions it is made of. Code
 * that includes this header needs just the registry type, because the component headers are
 * included where the groups are defined.
 */
#pragma once

#include "engine/scene/component_registry.h"

namespace bw {

// Every component that the game's templates may name.
ComponentRegistry MakeGameComponents();

// Each group adds its own components to the given registry. A new group needs a declaration here,
// a definition and a call in MakeGameComponents; without the call its components never reach the
// registry that function returns.
void RegisterAppComponents(ComponentRegistry& registry);
void RegisterFieldComponents(ComponentRegistry& registry);
void RegisterLevelComponents(ComponentRegistry& registry);
void RegisterUiComponents(ComponentRegistry& registry);
void RegisterWindowComponents(ComponentRegistry& registry);
void RegisterServerComponents(ComponentRegistry& registry);
void RegisterSocialComponents(ComponentRegistry& registry);
void RegisterShopComponents(ComponentRegistry& registry);
void RegisterEventsComponents(ComponentRegistry& registry);
void RegisterAnalyticsComponents(ComponentRegistry& registry);
void RegisterDevtoolsComponents(ComponentRegistry& registry);

}  // namespace bw
