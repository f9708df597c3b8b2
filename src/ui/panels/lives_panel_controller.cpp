#include "ui/panels/lives_panel_controller.h"

#include <algorithm>
#include <cmath>

#include "app/sound/sound_manager.h"
#include "app/text/lang_manager.h"
#include "base/text.h"
#include "engine/scene/binder.h"
#include "engine/services.h"
#include "engine/widgets/text.h"
#include "progress/user_data_holder.h"

namespace bw {

using GameConstants::LIVE_RESTORE_TIME;
using GameConstants::MAX_LIVES;

void LivesPanelController::Bind(Binder& bind) {
  bind.Child(livesCounter, "Count");
  bind.Child(TimerText, "Label");
  bind.Child(PlusIcon, "Plus");
  bind.Read(FakeInfo, "fakeInfo");
  bind.Read(RestoreLifeClip, "restoreClip");
}

int LivesPanelController::GetLivesData() const {
  return FakeInfo ? UserDataHolder::GetFakeLives() : UserDataHolder::GetLives();
}

void LivesPanelController::OnStart() {
  if (FakeInfo) UserDataHolder::CalcualteLives();
  _prevLives = GetLivesData();
  RefreshGraphics();
}

void LivesPanelController::OnUpdate() {
  _timer += Time::Delta();
  if (_timer < 1) return;
  _timer -= std::floor(_timer);
  RefreshGraphics();
}

void LivesPanelController::OnLevelLoose() {
  FakeInfo = false;
  RefreshLives();
}

void LivesPanelController::RefreshGraphics() {
  // Unlimited lives still wind the clock on, but their own panel shows the time.
  if (UserDataHolder::GetUnlimitedState()) {
    UserDataHolder::IncreaseTimer();
  } else {
    if (GetLivesData() < MAX_LIVES) UserDataHolder::IncreaseTimer();
    RefreshTimer();
  }
  const bool isMissing = GetLivesData() < MAX_LIVES;
  if (PlusIcon->IsActiveSelf() != isMissing) PlusIcon->SetActive(isMissing);
  RefreshLives();
  const int lives = GetLivesData();
  if (lives <= _prevLives) return;
  _prevLives = lives;
  if (UserDataHolder::Options().Sound) SoundManager::PlayClip(RestoreLifeClip);
}

void LivesPanelController::RefreshLives() {
  livesCounter->SetText(ToText(GetLivesData()));
}

void LivesPanelController::RefreshTimer() {
  if (UserDataHolder::GetTimer() > LIVE_RESTORE_TIME) UserDataHolder::CalcualteLives();
  TimerText->SetText(GetTimerText(GetLivesData()));
}

std::string LivesPanelController::GetTimerText(int lives) {
  if (lives >= MAX_LIVES) return LangManager::GetText(LangElement::all);
  const int left = std::max(0, static_cast<int>(LIVE_RESTORE_TIME - UserDataHolder::GetTimer()));
  return Format("{0:00}:{1:00}", left / 60, left % 60);
}

}  // namespace bw
