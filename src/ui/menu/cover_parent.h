#pragma once

#include "engine/scene/component.h"

namespace bw {

// Scales its node until it covers the parent, so that the moving parts of a backdrop keep their places on it
// in a window of any shape.
class CoverParent : public Component {
 private:
  void Bind(Binder& bind) override;
  void OnPrepareDraw() override;

  // The share of the surplus height that is cut off at the bottom.
  float _cutBelow = 0.5f;
};

}  // namespace bw
