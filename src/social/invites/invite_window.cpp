/*
 * Fills a grid with tickable friend cards and sends the ids of the ticked ones to the current
 * social network. Init must come first: it fixes the mode, which decides the friends, the label,
 * the hub event and the text. The hub's answer is matched with the kept request and handed to the
 * indication, whose finished animation closes the window after a success; on VK the adapter's
 * callback closes it directly. If Init finds no friends, a sign-in offer takes the grid's place
 * and OnUpdate waits for the outcome.
 */
#include "social/invites/invite_window.h"

#include "app/text/lang_manager.h"
#include "app/text/text_localizator.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/scene/binder.h"
#include "engine/scene/scene.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/toggle.h"
#include "progress/user_data_holder.h"
#include "social/adapters/vk_mobile_adapter.h"
#include "social/integration.h"
#include "social/invites/friend_node.h"
#include "social/sharing/ui_base_share_indication.h"
#include "social/social_hub.h"

namespace bw {
namespace {

constexpr int COLUMNS_IN_VIEW = 2;

}  // namespace

void InviteWindow::Bind(Binder& bind) {
  WindowWithCloseButton::Bind(bind);
  bind.Child(_inviteNodesScroll, "Friends");
  bind.Child(_grid, "Content");
  bind.Child(_leftButton, "Left");
  bind.Child(_rightButton, "Right");
  bind.Child(_selectAllToggle, "SelectAll");
  bind.Child(_inviteButton, "Send");
  bind.Child(_inviteLabel, "Send/Label");
  bind.Child(_indication, "Indication");
  bind.Child(_inviteGroup, "InviteGroup");
  bind.Child(_loginGroup, "LoginGroup");
  bind.Child(_loginOffer, "LoginOffer");
  bind.Child(_loadingIndicator, "Loading");
  bind.Child(_header, "Header");
  bind.Child(_loginButton, "Login");
  bind.Read(_rows, "rows");
  bind.Read(_slideDuration, "slideDuration");
}

void InviteWindow::OnEnable() {
  WindowWithCloseButton::OnEnable();
  Listen(_leftButton->OnClick, [this] { Slide(-1); });
  Listen(_rightButton->OnClick, [this] { Slide(1); });
  Listen(_selectAllToggle->OnValueChanged, [this](bool on) {
    for (const auto& node : _nodes) node->ToggleControl->SetOn(on);
  });
  Listen(_inviteButton->OnClick, &InviteWindow::OnInviteButtonPressed);
  Listen(_loginButton->OnClick, &InviteWindow::OnLoginButtonPressed);
  Listen(_indication->OnShareAnimationFinished, [this](bool sent) {
    // After a failure the window stays open with its cards, so the player can try again.
    if (sent) CloseWindow(true);
  });
}

void InviteWindow::Init(std::function<void(bool)> callback, InviteWindowMode mode) {
  _callback = std::move(callback);
  _mode = mode;
  const bool isRequest = mode == InviteWindowMode::Request;
  // The hub reports requests and invitations through separate events, so the window subscribes
  // only to the one for its mode.
  _inviteLabel->SetElement(isRequest ? LangElement::btn_ask : LangElement::btn_invite);
  (isRequest ? SocialHub().OnFriendsRequestFinished : SocialHub().OnFriendsInviteFinished)
      .Subscribe(this, &InviteWindow::OnFriendsRequestOrInviteFinished);

  const std::vector<SocialProfile> profiles = SelectProfiles();
  if (profiles.empty()) return ShowLoginGroup(true);
  ShowFriends(profiles);
}

std::vector<SocialProfile> InviteWindow::SelectProfiles() const {
  // An empty list is what makes Init show the sign-in offer.
  if (!SocialHub().WasLoginedBefore()) return {};
  return SocialHub().SortFriendsByRecentInvites(
      SocialHub().GetCurrentType(), _mode == InviteWindowMode::Request ? SocialHub().Get50AppFriends()
                                                                       : SocialHub().Get50InvitableFriends());
}

void InviteWindow::ShowLoginGroup(bool visible) {
  _inviteGroup->SetActive(!visible);
  _loginGroup->SetActive(visible);
  _header->SetElement(visible ? LangElement::auth_dialog_title : LangElement::InviteWindowHeader);
}

// Cards are added to those already in the grid, and the layout is worked out from the whole of
// _nodes.
void InviteWindow::ShowFriends(const std::vector<SocialProfile>& profiles) {
  ShowLoginGroup(false);
  for (const SocialProfile& profile : profiles) {
    auto& node = Instantiate<FriendInviteNode>("social/friend_choice", _grid->GetNode());
    node.Load(profile);
    // Each change of a tick looks at the whole selection again, since the button must stay while
    // another card is still ticked.
    node.ToggleControl->OnValueChanged.Subscribe(
        this, [this](bool) { _inviteButton->SetActive(!SelectedIds().empty()); });
    _nodes.emplace_back(&node);
  }
  // Rounds up so that a part-filled column counts: 7 cards in 2 rows give (7 + 2 - 1) / 2 = 4
  // columns. _rows must not be 0.
  const int columns = (static_cast<int>(_nodes.size()) + _rows - 1) / _rows;
  _grid->SetColumns(columns);
  const int hidden = columns - COLUMNS_IN_VIEW;
  // Scroll progress goes from 0 to 1 over the columns that don't fit, so moving by one full view
  // is 2 / hidden. With 7 columns 5 are hidden and a step is 0.4. With 3 columns the step is 2,
  // which Slide clamps.
  _scrollDelta = hidden > 0 ? static_cast<float>(COLUMNS_IN_VIEW) / static_cast<float>(hidden) : 0;
  _leftButton->SetActive(hidden > 0);
  _rightButton->SetActive(hidden > 0);
}

std::vector<std::string> InviteWindow::SelectedIds() const {
  std::vector<std::string> ids;
  for (const auto& node : _nodes) {
    if (node->ToggleControl->IsOn()) ids.push_back(node->GetId());
  }
  return ids;
}

void InviteWindow::Slide(int direction) {
  const float from = _inviteNodesScroll->Progress();
  // Clamping shortens the last step: from 0.8, a step of 0.4 to the right stops at 1. A press at
  // an end already reached, or during a running slide, is then ignored.
  const float to = Clamp01(from + static_cast<float>(direction) * _scrollDelta);
  if (_slide.IsActive() || to == from) return;
  _slide = Tween::Number(*this, from, to, _slideDuration,
                         [this](float progress) { _inviteNodesScroll->SetProgress(progress); });
}

void InviteWindow::OnInviteButtonPressed() {
  std::vector<std::string> ids = SelectedIds();
  if (ids.empty()) return CloseWindow(false);
  const SocialNetworkType network = SocialHub().GetCurrentType();
  if (network == SocialNetworkType::VK) return AskOnVk(std::move(ids));
  // VK has already gone its own way above, so the rest serves OK and Facebook; on another network
  // the press does nothing.
  if (network != SocialNetworkType::OK && network != SocialNetworkType::Facebook) return;

  // Needs the ids before they are moved into the request below.
  SocialHub().RefreshFriendsSortInfo(network, ids);
  _indication->StartShare();
  const bool isRequest = _mode == InviteWindowMode::Request;
  InviteData data(
      LangManager::GetText(isRequest ? LangElement::AppRequestText1 : LangElement::invite_friends_message),
      Integration::NetworkSetting(network, "gamePage"));
  data.UserIds = std::move(ids);
  // Stored before the hub is called, because the answer is recognised by this pointer. An answer
  // raised during the call would otherwise not match.
  _inviteData = std::make_shared<InviteData>(std::move(data));
  if (isRequest) return SocialHub().Request(_inviteData);
  SocialHub().Invite(_inviteData);
}

void InviteWindow::AskOnVk(std::vector<std::string> ids) {
  auto* vk = Integration::GetVkModileAdapter();
  if (!vk) return CloseWindow(false);
  _indication->StartShare();
  // This path bypasses the hub's event: the callback closes the window itself, after a failure
  // too. The window may be gone by then, so the reference is tested first.
  vk->StartRequestHelpQuery(
      [self = Ref(this)](bool sent) {
        if (self) self->CloseWindow(sent);
      },
      std::move(ids));
}

void InviteWindow::OnFriendsRequestOrInviteFinished(bool success, const InviteDataPtr& data) {
  Log::Info("_socialWorker_OnFriendsRequestOrInviteFinished: " + ToText(success));
  // The event is shared by everything that invites through the hub, so an answer to another
  // request must not move this indication.
  if (data == _inviteData) _indication->OnShareFinished(success);
}

void InviteWindow::OnLoginButtonPressed() {
  _startLogin = true;
  _loginOffer->SetActive(false);
  _loadingIndicator->SetActive(true);
  SocialHub().LoginAnyPlace(AuthWindowDocking::Other);
}

// The sign-in usually ends, or never begins, while its own window covers this one, so no event can be relied
// on.
void InviteWindow::OnUpdate() {
  if (!_startLogin || SocialHub().IsProcessContinue(SocialProccesType::Login)) return;
  // Cleared first, so the end of the sign-in is handled once and not again on the next frame.
  _startLogin = false;
  if (!SocialHub().IsLogined()) return CloseWindow(false);
  ShowFriends(SelectProfiles());
}

// The close button, a failed sign-in and a finished sending all end here. openedFrom and the
// session's flag outlive the window, so they are put back for the next opening.
void InviteWindow::CloseWindow(bool result) {
  CallOnce(_callback, result);
  openedFrom = InviteWindowAnalytics::AddFriendClick;
  UserDataHolder::Session().viralTractorInviteMode = false;
  OnWindowClose();
}

}  // namespace bw
