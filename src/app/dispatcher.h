#pragma once

#include <mutex>
#include <vector>

#include "engine/scene/component.h"

namespace bw {

// Lets any thread hand work to the main thread, which runs it once a frame in the order it came.
class Dispatcher : public Component {
 public:
  // An action added by a running action waits for the next frame.
  void Invoke(Action action);

 private:
  void OnUpdate() override;

  std::mutex _mutex;
  std::vector<Action> _actions;
};

}  // namespace bw
