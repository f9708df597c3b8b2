#include "app/sound/sound_item_custom.h"

#include "app/sound/sound_manager.h"
#include "engine/scene/binder.h"
#include "engine/widgets/button.h"

namespace bw {

void SoundItemCustom::Bind(Binder& bind) {
  bind.Read(_downButtonSound, "down");
  bind.Read(_upButtonSound, "up");
  bind.Read(_clickButtonSound, "click");
}

void SoundItemCustom::PlaySound(const std::string& clip) const {
  // A button that is switched off gives no answer, and no sound either.
  const auto* button = GetNode().GetComponent<Button>();
  if (!button || button->IsInteractable()) SoundManager::PlayClip(clip);
}

}  // namespace bw
