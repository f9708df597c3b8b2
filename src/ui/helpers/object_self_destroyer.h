#pragma once

#include "engine/scene/binder.h"
#include "engine/services.h"

namespace bw {

// Destroys its node once it has been active for "delay" seconds.
class ObjectSelfDestroyer : public Component {
 private:
  void Bind(Binder& bind) override { bind.Read(_time, "delay"); }
  void OnUpdate() override {
    _time -= Time::Delta();
    if (_time <= 0) GetNode().Destroy();
  }

  float _time = 0;
};

}  // namespace bw
