#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace bw {

// Holds several arrangements of the nodes below it and shows one. Each of the template's "groups" maps the
// names of the nodes that it shows to their positions.
class ObjectsPositionController : public Component {
 public:
  void Init(size_t index);

 private:
  struct Place {
    Ref<Node> node;
    Vec2 position;
  };

  void Bind(Binder& bind) override;

  std::vector<std::vector<Place>> _groups;
};

}  // namespace bw
