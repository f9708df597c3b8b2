/*
 * Shows the star counter's text together with the number of stars still missing.
 */
#include "ui/stars/map_bag_hint_window.h"

#include "app/text/lang_manager.h"
#include "base/text.h"
#include "engine/scene/binder.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"

namespace bw {

void MapBagHintWindow::Bind(Binder& bind) {
  bind.Child(StarsCounter, "Counter/Label");
  bind.Child(TextStarsLeft, "StarsLeft");
  bind.Child(GetButton, "Close");
}

void MapBagHintWindow::OnEnable() {
  Listen(GetButton->OnClick, [this] { OnWindowClose(); });
}

// For "12/20" the parts are 12 and 20, so 8 are left. A part that is no number counts as zero, and
// the text needs a slash for the two parts to differ.
void MapBagHintWindow::Init(const std::string& starsText) {
  const auto parts = Split(starsText, '/');
  const int left = ParseInt(parts.back()).value_or(0) - ParseInt(parts.front()).value_or(0);
  TextStarsLeft->SetText(Format(LangManager::GetText(LangElement::BagInfo_closed_info2), left));
  StarsCounter->SetText(starsText);
}

}  // namespace bw
