#pragma once

#include "engine/scene/component.h"

namespace bw {

class Canvas;

// A component that takes part in drawing while it is enabled.
class Visual : public Component {
 public:
  // Changes how the node and everything below it look, without touching the node. Runs before any of the
  // node's components draws.
  virtual void Restyle(Canvas&) {}
  // The canvas is set up with the node's transform, size and inherited alpha.
  virtual void Draw(Canvas&) {}
};

}  // namespace bw
