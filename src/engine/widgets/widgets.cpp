/*
 * Ties each component class to the name it is registered under, in a single call on the registry
 * passed in. A new widget needs its own line here, and the strings have to match the names that
 * templates use for these components.
 */
#include "engine/widgets/widgets.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/component_registry.h"
#include "engine/widgets/button.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/image.h"
#include "engine/widgets/mesh_graphic.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_input.h"
#include "engine/widgets/toggle.h"

namespace bw {

void RegisterWidgets(ComponentRegistry& registry) {
  registry.Add<Button>("Button");
  registry.Add<Grid>("Grid");
  registry.Add<Image>("Image");
  registry.Add<MeshGraphic>("MeshGraphic");
  registry.Add<ParticleSystem>("ParticleSystem");
  registry.Add<ScrollView>("ScrollView");
  registry.Add<Slider>("Slider");
  registry.Add<Text>("Text");
  registry.Add<TextInput>("TextInput");
  registry.Add<Toggle>("Toggle");
}

}  // namespace bw
