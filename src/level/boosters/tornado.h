#pragma once

#include "engine/scene/component.h"

namespace bw {

// The whirlwind that sweeps the field while it is shuffled. It ends when both its spin and the shuffle have.
class Tornado : public Component {
 public:
  // Null outside the level screen.
  static Tornado* Instance() { return _instance.Get(); }

  void Activate(Action callback);
  void ReportFieldMixed() { _isFieldMixed = true; }

 private:
  void OnCreate() override { _instance = this; }
  Routine Spin(Action callback);

  static inline Ref<Tornado> _instance;

  bool _isFieldMixed = false;
};

}  // namespace bw
