/*
 * Shows the progress of the three quest tasks and starts the action behind each of them.
 * RefreshWindow redraws everything from ViralController and the social worker, and runs when the
 * window is enabled, after a share and after a sign-in. Progress is therefore reported to the
 * controller first and read back from there. Taking the reward, playing on and the close button
 * all end in CloseWindow.
 */
#include "social/viral/quest_window.h"

#include "app/app_controller.h"
#include "app/platform_kind.h"
#include "app/text/lang_manager.h"
#include "base/text.h"
#include "engine/scene/binder.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "progress/user_data_holder.h"
#include "server/hub/social_worker.h"
#include "social/apple_sign_in.h"
#include "social/sharing/ui_base_share_indication.h"
#include "social/sign_in/auth_window.h"
#include "social/viral/viral_controller.h"
#include "social/web_view/native_share.h"
#include "ui/rewards/reward_window.h"

namespace bw {
namespace {

// Puts the progress into the task's text: 3 done of 10 needed becomes "(3/10)".
std::string TaskText(LangElement task, int done, int needed) {
  return Format(LangManager::GetText(task), Format("({0}/{1})", done, needed));
}

// Where Sign in with Apple takes Facebook's place, its mark takes the place of Facebook's too.
void PutAppleOnFacebookMarks(const Node& node, const std::string& appleIcon) {
  // Only pictures whose name starts with "FB" are swapped, at any depth below the node. Other
  // images and nodes without an image are passed over, but their children are still searched.
  Image* image = node.GetComponent<Image>();
  if (image && image->GetPicture() && image->GetPicture()->name.starts_with("FB"))
    image->SetPicture(appleIcon);
  for (const auto& child : node.Children()) PutAppleOnFacebookMarks(*child, appleIcon);
}

}  // namespace

void QuestWindow::Bind(Binder& bind) {
  WindowWithCloseButton::Bind(bind);
  bind.Children(_checked, "Checked");
  bind.Child(_play10Button, "Play");
  bind.Child(_loginButton, "Login");
  bind.Child(_inviteButton, "Share");
  bind.Child(_getButton, "Get");
  bind.Child(_getButtonText, "Get/Label");
  bind.Child(_levelsDone, "LevelsTask/Task");
  bind.Child(_ingameFriends, "ShareTask/Task");
  bind.Child(_fbIcon, "FBIcon");
  bind.Read(_appleIcon, "appleIcon");
  bind.Child(_shareInidcation, "Indication");
}

void QuestWindow::OnEnable() {
  WindowWithCloseButton::OnEnable();
  Listen(_play10Button->OnClick, &QuestWindow::PlayMore);
  Listen(_loginButton->OnClick, &QuestWindow::OnLoginButtonPressed);
  Listen(_inviteButton->OnClick, &QuestWindow::ShareGame);
  Listen(_getButton->OnClick, &QuestWindow::OnQuestRewardToken);
  // The task list is redrawn when the animation ends, whatever the result of the share.
  Listen(_shareInidcation->OnShareAnimationFinished, [this](bool) { RefreshWindow(); });
  // RefreshWindow reaches through the app controller for the social worker, so it is skipped while
  // there is no controller.
  if (AppController::HasInstance()) RefreshWindow();
}

void QuestWindow::RefreshWindow() {
  constexpr int LEVELS = ViralController::QUEST_LEVELS;
  const ViralDataModel::ViralQuestData quest = ViralController::CheckViralQuest();
  const bool isSignedIn = AppController::GetInstance().SocialWorker->WasLoginedBefore();
  // The order has to match the "Checked" nodes in the scene, since the marks are paired with the
  // tasks by index. There must be at least three of them.
  const std::pair<bool, Ref<Button>> tasks[] = {
      {quest.Levels, _play10Button}, {isSignedIn, _loginButton}, {quest.Friends, _inviteButton}};
  for (size_t i = 0; const auto& [isDone, button] : tasks) {
    _checked[i++]->SetActive(isDone);
    button->SetActive(!isDone);
  }
  // The controller's count wraps to 0 when all the levels are won: 10 % 10 is 0. A finished task
  // therefore shows the full number instead of the count.
  _levelsDone->SetText(
      TaskText(LangElement::quest_mobile_levels, quest.Levels ? LEVELS : quest.LevelsCount, LEVELS));
  constexpr int FRIENDS = ViralController::QUEST_FRIENDS;
  // Without a past sign-in the count stays at 0, even if the controller holds a number of friends.
  _ingameFriends->SetText(TaskText(LangElement::quest_mobile_friends,
                                   !isSignedIn     ? 0
                                   : quest.Friends ? FRIENDS
                                                   : quest.FriendsCount,
                                   FRIENDS));
  // In share mode this replaces the text just set. The flag counts as a number, so the task reads
  // "(0/1)" or "(1/1)".
  if (ViralController::QuestShareMode)
    _ingameFriends->SetText(TaskText(LangElement::quest_mobile_share, quest.Friends, 1));
  _getButtonText->SetText(
      Format(LangManager::GetText(LangElement::btn_getReward), GameConstants::QUEST_COINS));
  _getButton->SetInteractable(quest.IsRewardDue());
  // The mark is shown only while no network has been chosen, and not in Russian.
  _fbIcon->SetActive(LangManager::CurrentLanguage() != LangType::RU &&
                     UserDataHolder::ChosenNetwork() == SocialNetworkType::None);
  if (AppleSignIn::ReplacesFacebook && !_appleIcon.empty()) PutAppleOnFacebookMarks(*_fbIcon, _appleIcon);
}

void QuestWindow::ShareGame() {
  // Started before the share is requested, so that an answer finds the indication already running.
  _shareInidcation->StartShare();
  NativeShare::Share(LangManager::GetText(LangElement::quest_share_message), GetStorePage(),
                     [self = Ref(this), indication = _shareInidcation](bool shared) {
                       // A completed share is recorded even if the window has been closed
                       // meanwhile. The indication is captured on its own for the same reason, and
                       // only the redraw needs the window. The record comes first because the
                       // redraw reads it.
                       if (shared) ViralController::ReportQuestShared();
                       UIBaseShareIndication::OnShareFinished(indication, shared);
                       if (self && shared) self->RefreshWindow();
                     });
}

void QuestWindow::OnLoginButtonPressed() {
  const SocialWorker& hub = *AppController::GetInstance().SocialWorker;
  // One past sign-in is enough for the task, even if the player is signed out now.
  if (hub.WasLoginedBefore()) return;
  if (!hub.IsInternet()) return hub.ShowNoInternetMessage();
  const AuthWindowDocking reason =
      _tutorial ? AuthWindowDocking::TutorialAppTask : AuthWindowDocking::ViralQuest;
  // There is no network callback because the menu callback makes AuthWindow do the sign-in itself.
  // By then this window may have gone, hence the check.
  AuthWindow::Show(nullptr, reason, [self = Ref(this)] {
    if (self) self->OnLoginFinished();
  });
}

void QuestWindow::OnLoginFinished() {
  const SocialWorker& hub = *AppController::GetInstance().SocialWorker;
  // Only a live session on OK closes the quest here; otherwise it stays open with its tasks drawn
  // anew.
  if (hub.IsInternet() && hub.IsLogined() && hub.GetCurrentType() == SocialNetworkType::OK) OnWindowClose();
  RefreshWindow();
}

// Completion is recorded before the reward is shown. CloseWindow comes last, so _callback runs
// after the reward's window has been requested.
void QuestWindow::OnQuestRewardToken() {
  UserDataHolder::OnQuestRewardCompleted();
  ViralController::ReportQuestRewardToken();
  RewardWindow::Show(RewardData(GameConstants::QUEST_COINS, false));
  CloseWindow();
}

void QuestWindow::PlayMore() {
  // Runs while this window is still open; the close and _callback follow.
  CallOnce(_playMoreCallback);
  CloseWindow();
}

void QuestWindow::CloseWindow() {
  OnWindowClose();
  CallOnce(_callback);
}

}  // namespace bw
