#include "harness/rest.h"

#include <algorithm>

#include "app/app_controller.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/services.h"
#include "events/flower/flower_event_gui_controller.h"
#include "field/field_controller.h"
#include "harness/level_control.h"
#include "level/boosters/booster_actor.h"
#include "level/task_controller.h"
#include "platform/network.h"
#include "server/hub/social_worker.h"
#include "shop/ads/ad_helper.h"
#include "ui/settings/settings_panel_controller.h"
#include "ui/windows/windows_controller.h"

namespace bw {
namespace {

bool IsLoading() {
  if (GetScene().IsLoadingScreen() || GetScene().ScreenName() == AppController::LOGO_SCENE_NAME) return true;
  if (!AppController::HasInstance()) return false;
  // The overlay stays up behind the start-up window, which waits for the player.
  const Node& overlay = *AppController::GetInstance().LoadingScreen;
  const Node* front = overlay.IsActive() ? GetInput().HitTest({}) : nullptr;
  return front && front->IsWithin(overlay);
}

bool IsFlowerGrowing() {
  const BaseWindow* top =
      WindowsController::HasInstance() ? WindowsController::GetInstance().TopWindow() : nullptr;
  const auto* panel = top ? top->GetNode().FindComponent<FlowerEventGUIController>() : nullptr;
  return panel && panel->IsAnimating();
}

// An actor shows until its booster has played out, which is after the field's own part, and only then do
// the level's buttons come back.
bool IsBoosterAtWork() {
  const FieldController* field = FieldController::Instance();
  if (!field || !field->FieldParent) return false;
  return std::ranges::any_of(field->FieldParent->Children(), [](const std::unique_ptr<Node>& child) {
    return child->IsActive() && child->GetComponent<BoosterActor>();
  });
}

// Between the requests of a sign-in nothing may be in flight for a frame or two, while the network's answer
// is handed on.
bool IsSigningIn() {
  return AppController::HasInstance() && AppController::GetInstance().SocialWorker &&
         AppController::GetInstance().SocialWorker->IsProcessContinue(SocialProccesType::Login);
}

}  // namespace

std::string_view WhatMoves() {
  if (IsLoading()) return "a screen loads";
  if (WindowsController::HasInstance() && WindowsController::GetInstance().IsAnimating())
    return "a window moves";
  if (IsFlowerGrowing()) return "the flower grows";
  if (!IsFieldAtRest()) return "the field moves";
  if (IsBoosterAtWork()) return "a booster is at work";
  if (const auto* tasks = TaskController::Instance(); tasks && tasks->IsWinPending())
    return "bonus stars fly";
  if (AppController::HasInstance() && AppController::GetInstance().AdHelper->IsWaitingForResult())
    return "a video plays";
  if (GetNetwork().Busy()) return "a request is in flight";
  if (IsSigningIn()) return "a sign-in is under way";
  if (const auto* panel = GetScene().Stage().FindComponent<SettingsPanelController>()) {
    if (panel->IsRolling()) return "the options roll";
  }
  return {};
}

}  // namespace bw
