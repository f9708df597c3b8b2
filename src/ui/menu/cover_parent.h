#pragma once

#include "engine/scene/component.h"

namespace bw {

// Scales its node until it covers the parent, so that the moving parts of a backdrop keep their places on it
// in a window of any shape.
class CoverParent : public Component {
 private:
  void OnPrepareDraw() override;
};

}  // namespace bw
