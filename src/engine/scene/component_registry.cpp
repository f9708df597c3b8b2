/*
 * Maps the component names that templates use to functions that build them. The constructor enters
 * the engine's own, and others can follow through the public Add.
 */
#include "engine/scene/component_registry.h"

#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/camera.h"
#include "engine/widgets/widgets.h"

namespace bw {

ComponentRegistry::ComponentRegistry() {
  Add<Animator>("Animator");
  Add<AudioSource>("AudioSource");
  Add<Camera>("Camera");
  RegisterWidgets(*this);
}

ComponentRegistry::Factory ComponentRegistry::Find(std::string_view name) const {
  const auto entry = _factories.find(name);
  return entry == _factories.end() ? nullptr : entry->second;
}

void ComponentRegistry::Add(std::string_view name, Factory factory) {
  // emplace keeps the earlier entry, so without this error a second component of that name would
  // be ignored unnoticed.
  if (!_factories.emplace(name, factory).second) {
    throw std::logic_error("Two components are registered as " + std::string(name));
  }
}

}  // namespace bw
