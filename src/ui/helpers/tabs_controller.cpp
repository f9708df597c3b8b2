/*
 * Reorders siblings when a toggle goes on. Bind collects the toggles, OnEnable listens to them,
 * and OnStart may run the same handler once over their present states, so that a tab already on
 * need not wait for a change.
 */
#include "ui/helpers/tabs_controller.h"

#include <algorithm>

#include "engine/scene/binder.h"
#include "ui/helpers/toggle_wrapper.h"

namespace bw {

void TabsController::Bind(Binder& bind) {
  bind.Read(_initOnStart, "initOnStart");
  for (const auto& child : GetNode().Children()) {
    if (auto* toggle = child->GetComponent<ToggleWrapper>()) _toggles.emplace_back(toggle);
  }
}

void TabsController::OnEnable() {
  for (const auto& toggle : _toggles) Listen(toggle->OnValueChanged, &TabsController::OnToggleValueChanged);
}

void TabsController::OnStart() {
  if (!_initOnStart) return;
  for (const auto& toggle : _toggles) OnToggleValueChanged(*toggle, toggle->IsOn());
}

void TabsController::OnToggleValueChanged(ToggleWrapper& toggle, bool value) {
  if (!value) return;
  int front = 0;
  // The highest index held by a tab, so siblings beyond the tabs are not passed.
  for (const auto& tab : _toggles) front = std::max(front, tab->GetNode().SiblingIndex());
  toggle.GetNode().SetSiblingIndex(front);
}

}  // namespace bw
