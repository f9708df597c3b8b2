/*
 * Offers lives in two ways: for coins, or for a request to friends. Init decides which of the two
 * buttons stands. The paid way checks the coins and restores the lives at once; the free way goes
 * through the current social network, whose answer comes later to OnRequestWindowClosed. Success
 * on either way ends in FinishRestore, which runs the opener's action and closes the window.
 */
#include "shop/bank/buy_lives_window.h"

#include "analytics/game_analytics.h"
#include "app/app_controller.h"
#include "app/text/lang_manager.h"
#include "base/log.h"
#include "engine/scene/binder.h"
#include "progress/game_constants.h"
#include "progress/user_data_holder.h"
#include "server/hub/social_worker.h"
#include "shop/bank/bank_window.h"
#include "shop/bank/base_buy_live_button.h"
#include "social/integration.h"
#include "social/invites/invite_window.h"
#include "social/viral/viral_controller.h"
#include "ui/windows/windows_controller.h"

namespace bw {
namespace {

// One free life a day: an answer that comes after the window has closed, or after another request has paid,
// pays nothing more.
void TakeFreeLife() {
  if (!ViralController::IsCanSendLiveRequest()) return;
  UserDataHolder::RestoreLive();
  // Uses up the daily request; without this the check above would let the next answer pay again.
  ViralController::ReportLiveRequestSended();
}

}  // namespace

void BuyLivesWindow::Show(BuyLivesReason reason, Action restore) {
  WindowsController::GetInstance()
      .ShowWindow<BuyLivesWindow>(WindowType::BuyLives)
      ->Init(reason, std::move(restore));
}

void BuyLivesWindow::Bind(Binder& bind) {
  WindowWithCloseButton::Bind(bind);
  bind.Child(RestoreButton, "Restore");
  bind.Child(FreeButton, "Free");
}

void BuyLivesWindow::OnEnable() {
  WindowWithCloseButton::OnEnable();
  Listen(RestoreButton->OnButtonPressed, &BuyLivesWindow::OnRestoreButtonPressed);
  Listen(FreeButton->OnButtonPressed, &BuyLivesWindow::OnFreeButtonPressed);
}

void BuyLivesWindow::Init(BuyLivesReason reason, Action restore) {
  _reason = reason;
  _onRestore = std::move(restore);
  // True when the paid restore is not on offer: with two lives the flag is set and the button
  // fades, with none it is clear and the button works.
  _isLivesUnavaliable = UserDataHolder::GetLives() > 0;
  RestoreButton->Init(!_isLivesUnavaliable);
  RefreshFreeButton();
}

void BuyLivesWindow::RefreshFreeButton() const {
  // Unlike the paid restore, the free life is also on offer to a player who still has some lives,
  // as long as they are below the maximum.
  FreeButton->Init(ViralController::IsCanSendLiveRequest() &&
                   UserDataHolder::GetLives() < GameConstants::MAX_LIVES);
}

void BuyLivesWindow::OnRestoreButtonPressed() {
  if (_isLivesUnavaliable) return;
  // The window stays open under the bank and keeps its action, so the restore can be pressed again
  // after a purchase.
  if (!UserDataHolder::CheckCoins(GameConstants::LIVES_PRICE))
    return BankWindow::Show(BankWindowReason::Attempts);
  GameAnalytics::LogLivesRestored();
  UserDataHolder::RestoreLives();
  FinishRestore();
}

void BuyLivesWindow::OnFreeButtonPressed() {
  SocialWorker& hub = *AppController::GetInstance().SocialWorker;
  // The connection is checked before the login, and the login before the choice of network, as
  // each step needs the one before.
  if (!hub.IsInternet()) return hub.ShowNoInternetMessage();
  const SocialNetworkType network = hub.GetCurrentType();
  if (network == SocialNetworkType::None) return hub.LoginAnyPlace(AuthWindowDocking::GetAttempts);
  if (network == SocialNetworkType::OK) return AskFriendsOnOk(hub);
  if (network == SocialNetworkType::Apple) return;
  WindowsController::GetInstance()
      .ShowWindow<InviteWindow>(WindowType::InviteFriends)
      ->Init([self = Ref(this)](bool sent) { self->OnRequestWindowClosed(sent); }, InviteWindowMode::Request);
}

// OK has a widget of its own for picking friends.
void BuyLivesWindow::AskFriendsOnOk(SocialWorker& hub) {
  constexpr SocialNetworkType OK = SocialNetworkType::OK;
  InviteData request(LangManager::GetText(LangElement::AppRequestText1),
                     Integration::NetworkSetting(OK, "gamePage"));
  for (const SocialProfile& profile : hub.SortFriendsByRecentInvites(OK, hub.Get50AppFriends()))
    request.UserIds.push_back(profile.Uid);
  // Dimmed while the request runs, so a second press can't send another.
  FreeButton->Init(false);
  // Its own reply rather than the hub's OnFriendsRequestFinished, which would also hear other windows'
  // requests.
  hub.Request(request, [self = Ref(this)](const BaseResponse& response) {
    // The reply can come after the window has closed. An open window takes the usual path; a
    // closed one only gets the life paid, since running the opener's action and closing again
    // would come too late. A late failure changes nothing.
    if (self && !self->IsClosing()) return self->OnRequestWindowClosed(response.IsSuccess());
    if (response.IsSuccess()) TakeFreeLife();
  });
}

void BuyLivesWindow::OnRequestWindowClosed(bool result) {
  Log::Info("on window request closed");
  // Brings back the button that was dimmed for the request, if the offer still stands.
  if (!result) return RefreshFreeButton();
  TakeFreeLife();
  // Comes after the life is paid, so the opener's action already finds it.
  FinishRestore();
}

void BuyLivesWindow::FinishRestore() {
  CallOnce(_onRestore);
  OnWindowClose();
}

}  // namespace bw
