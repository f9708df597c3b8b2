/*
 * Picks the message and the animation of the flower event's announcement from the stage it is
 * given. Stage 1 means the harvest; any other value gets the briefing.
 */
#include "events/flower/flower_event_info_window.h"

#include "app/text/text_localizator.h"
#include "engine/animation/animator.h"
#include "engine/scene/binder.h"

namespace bw {

void FlowerEventInfoWindow::Bind(Binder& bind) {
  WindowWithCloseButton::Bind(bind);
  bind.Child(_message, "Message");
  bind.Child(_flowerAnimator, "Show");
}

void FlowerEventInfoWindow::Init(int flowerStage) {
  const bool isHarvest = flowerStage == 1;
  _message->SetElement(isHarvest ? LangElement::flower_event_debriefing : LangElement::flower_event_briefing);
  _flowerAnimator->Play(isHarvest ? "Harvest" : "Briefing");
}

}  // namespace bw
