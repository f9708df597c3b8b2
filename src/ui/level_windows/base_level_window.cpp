/*
 * Fills the parts that both level windows share from saved progress and the social hub. A derived
 * window calls TakeCurrentLevel first, because the refresh methods read the season and level it
 * stores. Friends' scores arrive later through an event, which refills the panel from the cache.
 * RefreshMiniTop sets the panel's content, while RefreshDynamicMinitop chooses between the panel
 * and the invitation.
 */
#include "ui/level_windows/base_level_window.h"

#include "app/app_controller.h"
#include "app/text/lang_manager.h"
#include "base/text.h"
#include "engine/scene/binder.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "level/hud/task_panel_controller.h"
#include "progress/user_data_holder.h"
#include "server/hub/social_worker.h"
#include "server/mini_top/ui_mini_top_start.h"
#include "ui/level_windows/sign_in_invitation.h"

namespace bw {

void BaseLevelWindow::Bind(Binder& bind) {
  bind.Children(_stars, "Star");
  bind.Child(_header, "Header");
  bind.Child(_scoreText, "Score");
  bind.Child(_goals, "Goals");
  bind.Child(_closeButton, "Close");
  bind.Child(_miniTop, "FriendsPanel");
  bind.Child(_inviteButton, "InviteFriends");
  bind.Child(_invitation, "Invitation");
  // It may be raised while the window is still covered.
  _invitation->OnLoginDialogueClosed.Subscribe(this, &BaseLevelWindow::OnLoginDialogueClosed);
}

void BaseLevelWindow::OnEnable() {
  Listen(_closeButton->OnClick, &BaseLevelWindow::OnCloseButtonPressed);
  // The origin is read at the click, so a derived window may still change it after this call.
  Listen(_inviteButton->OnClick, [this] {
    AppController::GetInstance().SocialWorker->ShowInviteFriendsWindow();
    InviteWindow::openedFrom = _inviteOrigin;
  });
  Listen(AppController::GetInstance().SocialWorker->OnFriendScoreRecieved,
         [this](const FriendsLevelScore& score) {
           // Scores may arrive for another level than the one on show.
           if (score.Season == _season && score.Level == _level) RefreshMiniTop();
         });
}

// Keeps its own copy, so the window stays with its level if the application's current one changes.
void BaseLevelWindow::TakeCurrentLevel() {
  _season = AppController::GetInstance().currentSeason;
  _level = AppController::GetInstance().currentLevel;
}

void BaseLevelWindow::RefreshTexts(LangElement header, int score) {
  _header->SetText(
      Format(LangManager::GetText(header), AppController::GetReadableLevelNumber(_season, _level)));
  _scoreText->SetText(Format(LangManager::GetText(LangElement::ulw_score), score));
}

void BaseLevelWindow::RefreshGoals(bool reached) {
  _goals->InitFromLevel(_season, _level, reached);
}

void BaseLevelWindow::RefreshMiniTop() {
  // The player's row starts as a dummy with the locally saved score. A known profile then replaces
  // the dummy, and the score is carried over into it.
  MiniTopPersonData player;
  player.MakeDummy(0);
  player.Score = UserDataHolder::GetScoreForLevel(_season, _level);
  const SocialWorker& hub = *AppController::GetInstance().SocialWorker;
  if (!hub.IsLogined()) return _miniTop->Init(player, {});

  if (const auto& profile = hub.UserProfile())
    player.InitWithFriendProgress({.profile = *profile, .Score = player.Score});
  // Null means that nothing is cached for this level yet; the player then stands alone until the
  // scores come.
  const FriendsLevelScore* scores = hub.GetCachedFriendsScore(_season, _level);
  _miniTop->Init(player, scores ? scores->GetMiniTopPersonData() : std::vector<MiniTopPersonData>());
}

void BaseLevelWindow::RefreshDynamicMinitop() {
  const SocialWorker& hub = *AppController::GetInstance().SocialWorker;
  // Online with Apple's network, both panels stay as they are.
  if (_miniTopHidden || (hub.IsInternet() && hub.GetCurrentType() == SocialNetworkType::Apple)) return;
  const bool showsFriends = hub.IsInternet() && hub.WasLoginedBefore();
  _miniTop->SetActive(showsFriends);
  _invitation->SetActive(!showsFriends);
}

void BaseLevelWindow::OnLoginDialogueClosed() {
  if (_miniTopHidden) return;
  // The player's own row takes the new profile now rather than when the friends' results come.
  RefreshMiniTop();
  RefreshDynamicMinitop();
  AppController::GetInstance().SocialWorker->GetFriendsScore(_season, _level);
}

void BaseLevelWindow::HideMiniTop() {
  // The flag outlasts this call: without it a later RefreshDynamicMinitop would bring one of the
  // two panels back.
  _miniTopHidden = true;
  _miniTop->SetActive(false);
  _invitation->SetActive(false);
}

void BaseLevelWindow::ShowMiniTop() {
  // Must come before the refresh, which returns early while the flag is set.
  _miniTopHidden = false;
  RefreshMiniTop();
  RefreshDynamicMinitop();
}

void BaseLevelWindow::RefreshStarsGraphics(int stars) {
  // With 2 stars, the nodes at 0 and 1 are shown and the one at 2 is hidden.
  for (int i = 0; const auto& star : _stars) star->SetActive(i++ < stars);
}

}  // namespace bw
