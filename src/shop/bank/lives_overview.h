#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace bw {

class Image;
class Text;

// A heart for each life and the wait for the next one. Unlike the lives panel, it only reads the timer.
class LivesOverview : public Component {
 private:
  void Bind(Binder& bind) override;
  void OnEnable() override { Refresh(); }
  void OnUpdate() override { Refresh(); }

  void Refresh() const;

  std::vector<Ref<Image>> _hearts;
  Ref<Node> _caption;
  Ref<Text> _timer;
};

}  // namespace bw
