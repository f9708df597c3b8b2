/*
 * Shows the player's membership in two groups and acts on a click. Opening the window asks the
 * network about both; until a reply comes, the buttons show what was last heard, which is kept
 * outside the window. A click goes through the sign-in first, then opens the page for a member or
 * sends a join. Replies may arrive after the window has gone, so the callbacks test their
 * reference before using it.
 */
#include "social/viral/vk_groups_window.h"

#include "app/app_controller.h"
#include "base/json.h"
#include "base/log.h"
#include "engine/scene/binder.h"
#include "engine/services.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "platform/device.h"
#include "server/hub/social_worker.h"
#include "social/adapters/vk_mobile_adapter.h"
#include "social/integration.h"
#include "social/sign_in/account_switcher.h"
#include "ui/windows/info_window.h"
#include "ui/windows/windows_controller.h"

namespace bw {
namespace {

struct Group {
  const char* button;
  const char* idSetting;
  const char* pageSetting;
};

// The window's loops index this table up to GROUPS in the header, so the two must change together.
constexpr Group KNOWN_GROUPS[] = {{"JoinGames", "gamesGroupId", "gamesGroupPage"},
                                  {"JoinBramblewick", "groupId", "groupPage"}};

// As last heard from the network.
bool& IsMember(size_t group) {
  struct Memberships {
    bool isMember[std::size(KNOWN_GROUPS)]{};
  };
  return GameLocal<Memberships>().isMember[group];
}

std::string VkSetting(const char* key) {
  return Integration::NetworkSetting(SocialNetworkType::VK, key);
}

// The network's yes to a membership or a join; nothing when the reply never arrived.
std::optional<bool> SaysYes(const HttpUtils::HttpResponse& reply) {
  // Nothing keeps a lost reply apart from a refusal: CheckIsMember leaves the membership alone on
  // the first and clears it on the second.
  if (reply.Type != HttpUtils::HttpResponseType::Success || !reply.www) return std::nullopt;
  return Json::ParseObjectOrEmpty(reply.www->body).GetInt("response") == 1;
}

VKMobileAdapter* CurrentVk() {
  const Ref<SocialWorker>& hub = AppController::GetInstance().SocialWorker;
  // Null when there is no hub or the player uses another network, so callers must test it.
  return hub && hub->GetCurrentType() == SocialNetworkType::VK ? Integration::GetVkModileAdapter() : nullptr;
}

}  // namespace

void VkGroupsWindow::Bind(Binder& bind) {
  WindowWithCloseButton::Bind(bind);
  bind.Own(_switcher);
  for (size_t group = 0; group < GROUPS; ++group) {
    bind.Child(_buttons[group], KNOWN_GROUPS[group].button);
    bind.Child(_buttonTexts[group], KNOWN_GROUPS[group].button + std::string("/Label"));
  }
}

void VkGroupsWindow::OnEnable() {
  WindowWithCloseButton::OnEnable();
  for (size_t group = 0; group < GROUPS; ++group) {
    // The group is captured by value, since the click comes after the loop has ended.
    Listen(_buttons[group]->OnClick, [this, group] {
      _switcher->WhenSignedIn(SocialNetworkType::VK, [this, group] { JoinToVkGroup(group); });
    });
  }
  CheckIsMember();
}

void VkGroupsWindow::CheckIsMember() {
  VKMobileAdapter* vk = CurrentVk();
  for (size_t group = 0; group < GROUPS; ++group) {
    if (!vk) {
      // Without this, a yes heard earlier would linger once VK is no longer the current network.
      IsMember(group) = false;
      continue;
    }
    vk->PerformIsMember(VkSetting(KNOWN_GROUPS[group].idSetting),
                        [self = Ref(this), group](const HttpUtils::HttpResponse& reply) {
                          const std::optional<bool> isMember = SaysYes(reply);
                          if (!isMember) return;
                          // Recorded before the window is tested, so the answer still counts for
                          // the next opening if this one has closed.
                          IsMember(group) = *isMember;
                          if (self) self->UpdateButtonText();
                        });
  }
  // Shows the known state at once; each reply that arrives refreshes it.
  UpdateButtonText();
}

void VkGroupsWindow::UpdateButtonText() const {
  // A late reply may find the window alive but inactive.
  if (!GetNode().IsActive()) return;
  for (size_t group = 0; group < GROUPS; ++group)
    _buttonTexts[group]->SetText(IsMember(group) ? "Перейти" : "Вступить");
}

// The message covers this window, which asks for the memberships again as it comes back.
void VkGroupsWindow::JoinToVkGroup(size_t group) {
  Log::Info("joined");
  if (IsMember(group)) {
    GetDevice().OpenLink(VkSetting(KNOWN_GROUPS[group].pageSetting));
  } else if (VKMobileAdapter* vk = CurrentVk()) {
    vk->PerformJoinGroup(
        VkSetting(KNOWN_GROUPS[group].idSetting), [self = Ref(this)](const HttpUtils::HttpResponse& reply) {
          if (!self || self->IsClosing()) return;
          // A refused join is owned up to: telling the player of a success would be false.
          WindowsController::GetInstance()
              .ShowWindow<InfoWindow>(WindowType::Info)
              ->Init("Информация", SaysYes(reply).value_or(false) ? "Вы успешно вступили в группу"
                                                                  : "Не удалось вступить в группу");
        });
  }
}

}  // namespace bw
