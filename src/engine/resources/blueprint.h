#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"

namespace bw {

class Resources;

struct ComponentBlueprint {
  ComponentRegistry::Factory create = nullptr;
  Json properties;
};

// A template's node, read and checked once so that building it again and again is quick.
struct Blueprint {
  // Throws, naming the file, at whatever is wrong in it or in the templates that it builds on.
  static Blueprint Load(std::string_view name, Resources& resources, const ComponentRegistry& registry);

  // Set on the root only.
  std::string file;
  std::string name;
  Placement placement;
  int order = 0;
  bool active = true;
  std::vector<ComponentBlueprint> components;
  std::vector<Blueprint> children;
};

// [x, y], or one number for both. Throws JsonError at anything else.
Vec2 ReadVec2(const Json& json);
Color ReadColor(const Json& json);

}  // namespace bw
