/*
 * Runs the map screen from its start to its end. OnStart reads the furthest opened level, chooses
 * where to centre, builds the strip, and only then opens windows and starts a sync. The session
 * state carries the last place, the season picked in the collection and the outcome of the last
 * level between screens; several of these are cleared as they are read. Level starts go through
 * OpenLevel, and both an unlock and a finished sync reread the opened level.
 */
#include "ui/map/map_gui_controller.h"

#include <algorithm>
#include <utility>

#include "analytics/cloud_services_helper.h"
#include "app/app_controller.h"
#include "base/log.h"
#include "engine/scene/binder.h"
#include "engine/services.h"
#include "engine/widgets/button.h"
#include "events/flower/flower_event_controller.h"
#include "events/gift/everyday_gift_window.h"
#include "events/rumble/royal_rumble_controller.h"
#include "events/side_levels/side_levels_controller.h"
#include "progress/user_data_holder.h"
#include "server/hub/social_worker.h"
#include "server/top/top_controller.h"
#include "shop/ads/ad_helper.h"
#include "shop/bank/buy_lives_window.h"
#include "shop/payment/payment_controller.h"
#include "shop/promo/cross_promo_helper.h"
#include "shop/sales/sale_data_holder.h"
#include "ui/map/game_to_map_windows_redirect.h"
#include "ui/map/map_scroll_controller.h"
#include "ui/map/play_button_controller.h"
#include "ui/map/sync_indicator.h"
#include "ui/stars/map_stars.h"
#include "ui/windows/windows_controller.h"

namespace bw {
namespace {

// Far enough along its path for a season picked in the collection to fill the view.
constexpr int LEVEL_SHOWN_FROM_COLLECTION = 2;
constexpr int LAST_VIRAL_QUEST_LEVEL = 10;
// A sync that brings no more levels than this leaves the map where it is.
constexpr int SYNCED_LEVELS_IN_SIGHT = 10;

// A negative season tells ChooseCenter that there is no place to return to.
void ForgetLastPlace() {
  UserDataHolder::Session().PreviousSeason = -1;
  UserDataHolder::Session().PreviousLevel = -1;
}

}  // namespace

bool& MapGUIController::AuthInMenu() {
  struct Mode {
    bool authInMenu = false;
  };
  // The flag lives in the game's own state and not in a map, so it can be set before a map exists.
  return GameLocal<Mode>().authInMenu;
}

void MapGUIController::Bind(Binder& bind) {
  bind.Child(mapScroll, "Strip");
  bind.Child(_syncIndicator, "SyncIndicator");
  bind.Child(ExitButton, "Exit");
  bind.Child(_topPlayersButton, "TopPlayers");
  bind.Child(SeafriendsButton, "Collection");
}

void MapGUIController::OnEnable() {
  Listen(AppController::GetInstance().SocialWorker->OnSyncFinished, &MapGUIController::OnSyncFinished);
  Listen(_topPlayersButton->OnClick,
         [] { WindowsController::GetInstance().ShowWindow(WindowType::TopPlayers); });
  Listen(ExitButton->OnClick, &MapGUIController::Escape);
  Listen(SeafriendsButton->OnClick, &MapGUIController::OnSeafriendsButtonPressed);
  Listen(AppController::GetInstance().OnApplicationUnpause, &MapGUIController::OnApplicationUnpause);
}

// Not before the start hook: the change of screen would destroy the arrival windows.
void MapGUIController::OnStart() {
  AppController::GetInstance().Top100Controller->UpdateRating();
  UserDataHolder::Session().seasonTutorialSession = false;
  SaleDataHolder::InitNewbiePack();
  AppController::GetInstance().PaymentController->TryInit();
  WindowsController::GetInstance().SetWindowPoint({});
  // After a won level the unlock waits for TryUnlockNextSeason, once the item window closes.
  // Otherwise it is asked for here, ahead of ReadOpenedLevel, so that the fields read below take
  // in its effect. The answer itself is not needed.
  const SessionState& session = UserDataHolder::Session();
  if (!session.PlayerOpenMapFromLevel && !session.PlayerWonLastTime)
    UserDataHolder::IsNeedUnlockNextSeason(true);
  ReadOpenedLevel();
  ChooseCenter();
  UserDataHolder::CalcualteLives();
  UserDataHolder::ConsumePlayerSuperTile();
  // Comes before the windows, because WalkMarker relies on the opened level and the panels that
  // Init sets up.
  mapScroll->Init(_seasonIndex, _levelIndex,
                  [this](PlayButtonController& button) { OpenLevelStartWindow(button); });
  AppController::GetInstance().HideLoadingScreen();

  MoveIndicationAndShowWindows();
  // The flag holds back only this one sync. ResetMode clears it after the test, so the next start
  // of the map syncs again.
  if (!AuthInMenu()) LaunchSync();
  ResetMode();
  AppController::GetInstance().AdHelper->TryInitAfterStart();
  UserDataHolder::TryGiveGoogleAchievementForSeasons();
}

void MapGUIController::OnDisable() {
  // ChooseCenter reads this pair when the map next opens. It is the place held in the fields, not
  // the point to which the player has scrolled.
  UserDataHolder::Session().PreviousSeason = _seasonIndex;
  UserDataHolder::Session().PreviousLevel = _levelIndex;
  UserDataHolder::RefreshLocalUnlimLastEnterTime();
}

void MapGUIController::ReadOpenedLevel() {
  const OpenedLevelData opened = UserDataHolder::GetOpenedLevel();
  _openSeason = opened.OpenedSeason;
  _openLevel = opened.OpenedLevel;
}

// A season picked in the collection wins over the last place, which wins over the furthest level.
// With level 7 of season 4 opened and a last place of season 2, level 5, the map opens at the
// latter. Picking 6 gives season 5, which is beyond 4, so the map falls back to season 4, level 7.
void MapGUIController::ChooseCenter() {
  SessionState& session = UserDataHolder::Session();
  std::pair center(_openSeason, _openLevel);
  if (session.PreviousSeason >= 0) center = {session.PreviousSeason, session.PreviousLevel};
  // The pick counts from one, and zero means none. Exchanging it for zero makes it work only once.
  if (const int picked = std::exchange(session.seasonFromCollection, 0))
    center = {picked - 1, LEVEL_SHOWN_FROM_COLLECTION};
  // A side level, or progress that has been reset, can leave a place beyond the opened season.
  if (center.first > _openSeason) center = {_openSeason, _openLevel};
  std::tie(_seasonIndex, _levelIndex) = center;
}

// The windows stack, so the player sees the last one first.
void MapGUIController::MoveIndicationAndShowWindows() {
  ShowEveryDayGiftWindow();
  // The promo is offered only to a player who has run out of lives.
  if (UserDataHolder::GetLives() <= 0 && CrossPromoHelper::IsCanShowPromo())
    CrossPromoHelper::ShowCrossPromo();
  // Cleared as it is read, so the results are not shown again when the map is next opened from
  // elsewhere.
  if (std::exchange(UserDataHolder::Session().PlayerOpenMapFromLevel, false)) {
    ShowLevelResults();
  } else {
    SaleDataHolder::TryShowSaleWindow(false);
  }
  FlowerEventController::Instance().TryToOpenEventInfoWindow();
  RoyalRumbleController::Instance().TryToOpenEventInfoWindow();
  SideLevelsController::Instance().TryToOpenEventInfoWindow();
  MapStars::TryToOpenInfoWindow();
}

void MapGUIController::ShowLevelResults() {
  // The map was opened from a level here, so not having won means a loss, which ends the streak.
  if (!UserDataHolder::Session().PlayerWonLastTime) return UserDataHolder::ResetLevelWinStreak();
  UserDataHolder::TryGiveGoogleAchievementForLevelStreak();
  // True when the map is centred on the level just before the furthest one, such as level 4 with 5
  // opened. Replaying level 2 moves nothing. A step into a new season fails the test too, and
  // UnlockNextSeason walks the marker then.
  if (_seasonIndex == _openSeason && _levelIndex + 1 == _openLevel) mapScroll->WalkMarker();
  // The windows may outlast the map, so the callback checks that it still exists. It reads the
  // opened level only when called, after a possible unlock.
  GameToMapWindowsRedirect::ShowVictoryWindows(*this, [self = Ref(this)] {
    if (self && UserDataHolder::Session().PlayerOrderAutoLaunchLevel) {
      self->DirectOpenLevelStartWindow(self->_openSeason, self->_openLevel);
    }
  });
}

bool MapGUIController::ShowEveryDayGiftWindow() {
  const int day = UserDataHolder::GetEverdayGiftData();
  // A negative day means no gift is due. The window check matters because OnApplicationUnpause
  // comes here too and would otherwise stack a second window.
  if (day < 0 || WindowsController::GetInstance().IsWindowTypeActive(WindowType::EverydayGift)) return false;
  WindowsController::GetInstance().ShowWindow<EverydayGiftWindow>(WindowType::EverydayGift)->Init(day);
  return true;
}

void MapGUIController::OpenLevelStartWindow(const PlayButtonController& button) {
  // Tested before the lives, so tapping a closed level never offers to sell any.
  if (button.GetButtonState() == LevelState::Closed) return;
  if (UserDataHolder::GetLives() <= 0) return BuyLivesWindow::Show(BuyLivesReason::Map);
  OpenLevel(button.GetSeasonNumber(), button.GetLevelNumber());
  // Only a tapped level button names the level in a crash report.
  CloudServicesHelper::SetCurrentLevel(button.GetSeasonNumber(), button.GetLevelNumber());
}

void MapGUIController::DirectOpenLevelStartWindow(int reqSeason, int reqLevel) {
  if (UserDataHolder::GetLives() <= 0) return BuyLivesWindow::Show(BuyLivesReason::Map);
  OpenLevel(reqSeason, reqLevel);
}

void MapGUIController::OpenLevel(int season, int level) {
  // The window is opened without arguments, so the chosen level is passed through the controller
  // and has to be set first.
  AppController::GetInstance().currentSeason = season;
  AppController::GetInstance().currentLevel = level;
  WindowsController::GetInstance().ShowWindow(WindowType::LevelStart);
}

// Opens the first of levels 0 to 10 in the first season that has a score of zero. With scores on 0
// to 3 and none on 4, it opens 4; with scores on all eleven, it starts over at 0.
void MapGUIController::PlayLevelFromViralQuest() {
  for (int level = 0; level <= LAST_VIRAL_QUEST_LEVEL; ++level) {
    if (UserDataHolder::GetScoreForLevel(0, level) == 0) return DirectOpenLevelStartWindow(0, level);
  }
  DirectOpenLevelStartWindow(0, 0);
}

void MapGUIController::TryUnlockNextSeason() {
  if (!UserDataHolder::IsNeedUnlockNextSeason(true)) return;
  ForgetLastPlace();
  ReadOpenedLevel();
  // OnDisable saves these fields as the last place, so forgetting the session's copy alone would
  // bring the old place back.
  _seasonIndex = _openSeason;
  _levelIndex = _openLevel;
  mapScroll->UnlockNextSeason(UserDataHolder::GetOpenedLevel());
}

void MapGUIController::LaunchSync() {
  SocialWorker& hub = *AppController::GetInstance().SocialWorker;
  // The last test matters on unpause, which can come while an earlier sync is still running.
  if (!hub.WasLoginedBefore() || !hub.IsInternet() || hub.IsSyncStarted()) return;
  Log::Info("syncronisation started!");
  // Shown first: a sync that fails at once hides it again before this line would have been reached.
  _syncIndicator->ShowIndicator();
  hub.StartSyncroinzation();
}

// A failed sync leaves the opened level and the remembered place as they were, and only the
// indicator changes.
void MapGUIController::OnSyncFinished(bool success) {
  if (success) {
    ForgetLastPlace();
    // Kept before the reread, which overwrites both fields.
    const int oldSeason = _openSeason;
    const int oldLevel = _openLevel;
    ReadOpenedLevel();
    // Within one season, going from level 2 to 12 is a gain of 10 and keeps the stored place,
    // while 13 moves it. A change of season moves it whatever the level.
    if (_openSeason != oldSeason || _openLevel - oldLevel > SYNCED_LEVELS_IN_SIGHT) {
      _seasonIndex = _openSeason;
      _levelIndex = _openLevel;
    }
  }
  _syncIndicator->HideIndicator(success);
}

void MapGUIController::OnApplicationUnpause() {
  ShowEveryDayGiftWindow();
  AppController::GetInstance().AdHelper->TryInitAfterStart();
  LaunchSync();
}

void MapGUIController::Escape() {
  if (WindowsController::GetInstance().WindowsCount() == 0)
    AppController::GetInstance().LoadSceneAsync(AppController::MENU_SCENE_NAME);
}

void MapGUIController::OnSeafriendsButtonPressed() {
  // Counted from one, like the pick that ChooseCenter takes back.
  UserDataHolder::Session().openedSeason = _seasonIndex + 1;
  AppController::GetInstance().LoadSceneAsync(AppController::COLLECTION_SCENE_NAME);
}

}  // namespace bw
