/*
 * Shows the coin reward and, on a press of the button, awards it and closes the window; Init has
 * to be called to fill in the amount.
 */
#include "ui/menu/path_notes_window.h"

#include "base/text.h"
#include "engine/scene/binder.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "progress/user_data_holder.h"

namespace bw {

void PathNotesWindow::Bind(Binder& bind) {
  bind.Child(_rewardText, "Reward");
  bind.Child(_takeButton, "Get");
}

void PathNotesWindow::OnEnable() {
  Listen(_takeButton->OnClick, [this] {
    UserDataHolder::AwardPathNotesCoins();
    OnWindowClose();
  });
}

void PathNotesWindow::Init() {
  _rewardText->SetText(ToText(UserDataHolder::GetPathNotesCoins()));
}

}  // namespace bw
