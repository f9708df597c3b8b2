#pragma once

namespace bw {

class ComponentRegistry;

// Makes the widgets and the particle system known to templates.
void RegisterWidgets(ComponentRegistry& registry);

}  // namespace bw
