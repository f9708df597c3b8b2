#pragma once

#include "engine/scene/component.h"

namespace bw {

class Canvas;

// A component that draws something in its node's rectangle. A disabled one draws nothing.
class Graphic : public Component {
 public:
  // The canvas is set up with the node's transform, size and inherited alpha.
  virtual void Draw(Canvas& canvas) = 0;

  // "color": multiplies into what is drawn.
  Color color;
};

}  // namespace bw
