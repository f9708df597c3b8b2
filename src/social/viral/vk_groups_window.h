#pragma once

#include <array>

#include "ui/windows/window_with_close_button.h"

namespace bw {

class AccountSwitcher;
class Text;

// Two groups on VK, the network's games community and the game's own: a button joins one, or for a member
// opens its page.
class VkGroupsWindow : public WindowWithCloseButton {
 private:
  static constexpr size_t GROUPS = 2;

  void Bind(Binder& bind) override;
  void OnEnable() override;

  void CheckIsMember();
  void UpdateButtonText() const;
  void JoinToVkGroup(size_t group);

  Ref<AccountSwitcher> _switcher;
  std::array<Ref<Button>, GROUPS> _buttons;
  std::array<Ref<Text>, GROUPS> _buttonTexts;
};

}  // namespace bw
