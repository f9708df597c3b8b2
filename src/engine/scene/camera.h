#pragma once

#include "engine/scene/component.h"

namespace bw {

// Gives everything below its node a unit of its own: the node covers its parent, and "width" of its units
// span the interface's width. The field uses 720.
class Camera : public Component {
 private:
  void Bind(Binder& bind) override;
};

}  // namespace bw
