/*
 * Works through three lists, each built from the one before: the friends handed in, those that
 * match the search, and the cards of the current page. ShowFriends, FindFriends and TurnTo rebuild
 * them in that order. Pressing a card's button puts the id in a set that outlives the window and
 * sends an invitation for that one friend. If the hub reports a failure, the id leaves the set,
 * and the window refreshes its buttons on every answer.
 */
#include "social/invites/vk_invite_window.h"

#include <algorithm>
#include <set>

#include "app/text/lang_manager.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/scene/binder.h"
#include "engine/scene/scene.h"
#include "engine/services.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_input.h"
#include "social/integration.h"
#include "social/invites/friend_node.h"
#include "social/invites/invite_window.h"
#include "social/social_hub.h"

namespace bw {
namespace {

constexpr int PER_PAGE = 9;
constexpr float SEARCH_UPDATE_DELAY = 0.5f;

// Follows the hub by itself, since an invitation can fail after the window has closed.
struct Invited : Tracked {
  Invited() {
    SocialHub().OnFriendsInviteFinished.Subscribe(this, [this](bool success, const InviteDataPtr& invite) {
      // Only a failure gives the ids back; after a success they stay, which keeps those buttons
      // off.
      if (success || !invite) return;
      for (const std::string& id : invite->UserIds) ids.erase(id);
    });
  }

  std::set<std::string> ids;
};

std::set<std::string>& InvitedIds() {
  return GameLocal<Invited>().ids;
}

std::vector<SocialProfile> ShuffledFriends() {
  std::vector<SocialProfile> fresh;
  std::vector<SocialProfile> invited;
  for (const SocialProfile& profile : SocialHub().InvitableFriends()) {
    if (InvitedIds().contains(profile.Uid)) {
      invited.push_back(profile);
    } else {
      // Inserting at a random index shuffles the list as it grows. Those already invited are kept
      // apart and appended afterwards, and the hub's sort then has the last word on the order.
      fresh.insert(fresh.begin() + CosmeticRandom().Range(0, static_cast<int>(fresh.size())), profile);
    }
  }
  fresh.insert(fresh.end(), invited.begin(), invited.end());
  return SocialHub().SortFriendsByRecentInvites(SocialNetworkType::VK, std::move(fresh));
}

}  // namespace

void VkInviteWindow::Bind(Binder& bind) {
  WindowWithCloseButton::Bind(bind);
  bind.Child(_leftButton, "Left");
  bind.Child(_rightButton, "Right");
  bind.Child(_parent, "Friends");
  bind.Child(_nobody, "Nobody");
  bind.Child(_pageText, "Page");
  bind.Child(_inputField, "Search");
}

void VkInviteWindow::OnCreate() {
  if (!AppController::HasInstance()) return;
  // Comes before the subscription below: it reaches InvitedIds through RefreshButtons, so the
  // shared set is already following the hub when this window starts to. The refresh has to see the
  // set after a failed id has been erased.
  ShowFriends(ShuffledFriends());
  SocialHub().OnFriendsInviteFinished.Subscribe(this,
                                                [this](bool, const InviteDataPtr&) { RefreshButtons(); });
}

void VkInviteWindow::OnEnable() {
  WindowWithCloseButton::OnEnable();
  // No check is needed here, as TurnTo ignores a page outside the range.
  Listen(_leftButton->OnClick, [this] { TurnTo(_page - 1); });
  Listen(_rightButton->OnClick, [this] { TurnTo(_page + 1); });
}

void VkInviteWindow::ShowFriends(std::vector<SocialProfile> friends) {
  _invitableFriends = std::move(friends);
  // The current search applies to the new list as well.
  FindFriends(_lastFindText);
}

void VkInviteWindow::SetIsFromViralQuest(VKInviteWindowDocking docking, int completedTasks,
                                         bool isFromPaywall) {
  _docking = docking;
  _completedTasks = completedTasks;
  _isFromPaywall = isFromPaywall;
  Log::Info(Format("Init viraL:{0}", completedTasks));
}

void VkInviteWindow::OnButtonClosePressed() {
  InviteWindow::openedFrom = InviteWindowAnalytics::AddFriendClick;
  OnWindowClose();
}

void VkInviteWindow::OnUpdate() {
  _timer += Time::Delta();
  // The timer keeps running while the text is unchanged, so the first letter after a pause is
  // searched for at once. Letters typed within the next half second wait and are handled in one
  // search.
  if (_timer < SEARCH_UPDATE_DELAY || _inputField->GetText() == _lastFindText) return;
  _timer = 0;
  _lastFindText = _inputField->GetText();
  FindFriends(_lastFindText);
}

void VkInviteWindow::FindFriends(const std::string& find) {
  // Starts again from the full list, so that deleting a letter brings friends back.
  _findedFriends = _invitableFriends;
  std::erase_if(_findedFriends, [lowered = ToLower(find)](const SocialProfile& profile) {
    return !Contains(ToLower(profile.Name), lowered);
  });
  _nobody->SetActive(_findedFriends.empty());
  TurnTo(0);
}

int VkInviteWindow::LastPage() const {
  // Pages count from 0: 9 friends give 8 / 9 = 0 and 10 give 9 / 9 = 1. With none, -1 / 9
  // truncates to 0, so TurnTo(0) still runs and clears the old cards.
  return (static_cast<int>(_findedFriends.size()) - 1) / PER_PAGE;
}

void VkInviteWindow::TurnTo(int page) {
  if (page < 0 || page > LastPage()) return;
  _page = page;
  _pageText->SetText(Format("{0} / {1}", page + 1, LastPage() + 1));
  // The old cards are hidden and dropped from _nodes before their nodes are destroyed, so
  // RefreshButtons meets only cards of the new page.
  for (const auto& node : std::exchange(_nodes, {})) node->SetActive(false);
  _parent->DestroyChildren();

  // The last page may be short: with 20 friends, page 2 starts at 18 and ends at min(20, 27) = 20.
  const int end = std::min(static_cast<int>(_findedFriends.size()), (page + 1) * PER_PAGE);
  for (int i = page * PER_PAGE; i < end; ++i) {
    auto& node = Instantiate<VkInviteFriendNode>("social/friend_invitation", *_parent);
    node.Load(_findedFriends[i]);
    // The handler owns a copy of the id, so it depends neither on the card nor on _findedFriends,
    // which the next search replaces.
    node.ActionButton->OnClick.Subscribe(this, [this, id = node.GetId()] { Invite(id); });
    _nodes.emplace_back(&node);
  }
  RefreshButtons();
}

void VkInviteWindow::RefreshButtons() const {
  const std::set<std::string>& invited = InvitedIds();
  for (const auto& node : _nodes) node->ActionButton->SetInteractable(!invited.contains(node->GetId()));
}

void VkInviteWindow::Invite(const std::string& id) const {
  // Recorded before the sending, so that a failure reported during the call finds the id and
  // erases it. Added afterwards, it would keep the button off.
  InvitedIds().insert(id);
  RefreshButtons();
  SocialHub().RefreshFriendsSortInfo(SocialNetworkType::VK, id);
  InviteData invite(LangManager::GetText(LangElement::invite_friends_message),
                    Integration::NetworkSetting(SocialNetworkType::VK, "gamePage"));
  invite.UserIds = {id};
  SocialHub().Invite(std::make_shared<InviteData>(std::move(invite)));
}

}  // namespace bw
