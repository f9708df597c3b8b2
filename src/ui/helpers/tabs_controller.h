#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace bw {

class ToggleWrapper;

// Brings the tab that is switched on in front of the others. The tabs are its children with a ToggleWrapper.
class TabsController : public Component {
 public:
  void OnToggleValueChanged(ToggleWrapper& toggle, bool value);

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnStart() override;

  std::vector<Ref<ToggleWrapper>> _toggles;
  bool _initOnStart = true;
};

}  // namespace bw
