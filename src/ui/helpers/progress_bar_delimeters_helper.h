#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace bw {

// Spreads its children named "Mark" evenly from its child "Start" to its child "End".
class ProgressBarDelimetersHelper : public Component {
 public:
  // A single mark goes to the start.
  void PlaceDelimeters() const;

 private:
  void Bind(Binder& bind) override;

  Ref<Node> _startPosition;
  Ref<Node> _endPosition;
  std::vector<Ref<Node>> _delimeters;
};

}  // namespace bw
