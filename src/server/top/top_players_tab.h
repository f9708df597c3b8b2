#pragma once

#include "engine/scene/binder.h"
#include "engine/widgets/toggle.h"

namespace bw {

// Dims a tab's label while its toggle is off.
class TopPlayersTab : public Component {
 private:
  void Bind(Binder& bind) override {
    bind.Own(_toggle);
    bind.Child(_label, "Label");
  }

  void OnEnable() override {
    Listen(_toggle->OnValueChanged, [this](bool) { Refresh(); });
    Refresh();
  }

  void Refresh() const { _label->alpha = _toggle->IsOn() ? 1 : 0.5f; }

  Ref<Toggle> _toggle;
  Ref<Node> _label;
};

}  // namespace bw
