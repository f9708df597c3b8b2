/*
 * Reveals one star per elapsed delay, driven by frame updates.
 */
#include "ui/level_windows/star_fx_controller.h"

#include <algorithm>

#include "app/sound/sound_manager.h"
#include "engine/scene/binder.h"
#include "engine/services.h"

namespace bw {

void StarFxController::Bind(Binder& bind) {
  bind.Children(_starFX, "Star");
  bind.Read(_delay, "delay");
}

// Never more than there are stars to show.
void StarFxController::SetStars(int stars) {
  _stars = std::min(stars, static_cast<int>(_starFX.size()));
}

void StarFxController::OnUpdate() {
  if (_shown >= _stars) return;
  _waited += Time::Delta();
  if (_waited < _delay) return;
  // Counting restarts from zero, so each star waits the full delay, the first included: with 0.5,
  // three stars appear at about 0.5, 1 and 1.5 seconds.
  _waited = 0;
  _starFX[static_cast<size_t>(_shown++)]->SetActive(true);
  SoundManager::PlayClip("effects/star");
}

}  // namespace bw
