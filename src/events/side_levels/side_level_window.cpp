/*
 * Binds and fills the parts that side level windows share; ShowLevel writes to the bound nodes, so
 * Bind must have run before it.
 */
#include "events/side_levels/side_level_window.h"

#include "app/text/lang_manager.h"
#include "base/text.h"
#include "engine/scene/binder.h"
#include "engine/widgets/text.h"
#include "level/hud/task_panel_controller.h"

namespace bw {

void SideLevelWindow::Bind(Binder& bind) {
  WindowWithCloseButton::Bind(bind);
  bind.Child(_header, "Header");
  bind.Child(_goals, "Goals");
  bind.Children(_stars, "Star");
}

void SideLevelWindow::ShowLevel(LangElement header, int season, int level, int stars) {
  // Levels count from 0 in the code and from 1 on the screen.
  _header->SetText(Format(LangManager::GetText(header), level + 1));
  _goals->InitFromLevel(season, level, stars > 0);
  // With two stars the first two nodes are turned on and the rest off.
  for (int i = 0; const auto& star : _stars) star->SetActive(i++ < stars);
}

}  // namespace bw
