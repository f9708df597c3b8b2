#include "ui/settings/multi_language_select_window.h"

#include <algorithm>

#include "app/text/lang_manager.h"
#include "engine/scene/binder.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/scroll_view.h"
#include "progress/user_data_holder.h"
#include "ui/settings/language_button.h"
#include "ui/windows/windows_controller.h"

namespace bw {

void MultiLanguageSelectWindow::Bind(Binder& bind) {
  WindowWithCloseButton::Bind(bind);
  bind.Child(scrollRect, "List");
  Ref<Node> content;
  bind.Child(content, "Content");
  for (const auto& row : content->Children())
    LangButtons.emplace_back(&row->RequireComponent<LanguageButton>());
}

void MultiLanguageSelectWindow::OnEnable() {
  WindowWithCloseButton::OnEnable();
  for (const auto& button : LangButtons) {
    Listen(button->OnButtonPressed, &MultiLanguageSelectWindow::OnLanguageButtonPressed);
  }
}

void MultiLanguageSelectWindow::OnLanguageButtonPressed(LangType language) {
  LangManager::ChangeLanguage(language);
  UserDataHolder::Options().Language = LangManager::GetCurrentLanguage();
  UserDataHolder::SaveOptions();
  OnWindowClose();
  WindowsController::GetInstance().ShowWindow(WindowType::Settings);
}

void MultiLanguageSelectWindow::CentrizeCurrentLanguage() {
  SetScrollPosition(LangManager::GetCurrentLanguage());
}

void MultiLanguageSelectWindow::SetScrollPosition(LangType language) {
  const auto found =
      std::ranges::find(LangButtons, language, [](const auto& button) { return button->Language; });
  Node& content = scrollRect->Content();
  content.RequireComponent<Grid>().Arrange();
  const float range = content.size.y - scrollRect->GetNode().ResolvedSize().y;
  if (found != LangButtons.end() && range > 0)
    scrollRect->SetProgress(0.5f - (*found)->GetNode().position.y / range);
}

}  // namespace bw
