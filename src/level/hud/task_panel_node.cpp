/*
 * Shows one goal as a picture with either its remaining count or a tick, and marks landings with a
 * punch and sparks.
 */
#include "level/hud/task_panel_node.h"

#include "base/text.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/binder.h"
#include "engine/tween/tween.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "level/particles/task_particles_controller.h"

namespace bw {

void TaskPanelNode::Bind(Binder& bind) {
  bind.Child(_taskIcon, "Icon");
  bind.Child(_taskText, "Count");
  bind.Child(_check, "Check");
  bind.Child(_sparks, "Sparks");
}

void TaskPanelNode::Init(TaskType type, int value) {
  SetActive(true);
  // The name depends on the tile option, so calling Init again brings in a changed skin.
  _taskIcon->SetPicture(TaskParticlesController::GetSpriteName(type));
  RefreshText(value);
}

void TaskPanelNode::RefreshText(int value) {
  // Zero alone means done: exactly one of tick and number shows.
  _check->SetActive(value == 0);
  _taskText->SetActive(value != 0);
  _taskText->SetText(ToText(value));
}

void TaskPanelNode::PlayLanding() {
  Tween::Punch(_taskIcon->GetNode(), 0.25f, 0.3f);
  _sparks->Emit(6);
}

Vec2 TaskPanelNode::GetPos() const {
  return _taskIcon->GetNode().WorldPosition();
}

}  // namespace bw
