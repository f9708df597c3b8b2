#include "ui/rating/rate_window_button.h"

#include "engine/scene/binder.h"
#include "engine/tween/tween.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"

namespace bw {

void RateWindowButton::Bind(Binder& bind) {
  bind.Own(_button);
  bind.Own(_image);
  bind.Read(_buttonWeight, "weight");
}

void RateWindowButton::OnEnable() {
  Listen(_button->OnClick, [this] { OnPressed.Raise(_buttonWeight); });
}

void RateWindowButton::SetLit(bool lit) {
  if (lit && _image->color.a == 0) Tween::Punch(GetNode(), 0.25f, 0.35f);
  _image->color = Color().WithAlpha(lit ? 1 : 0);
}

}  // namespace bw
