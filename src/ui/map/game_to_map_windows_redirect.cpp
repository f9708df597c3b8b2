/*
 * Holds the results of a won level in one shared state until the map is up, then plays their
 * windows through a queue. ShowVictoryWindows fills the queue with two window steps and the
 * caller's callback, and ShowNextWindow runs whatever is next. A step with nothing to show moves
 * the queue on at once; otherwise it hands that duty to its window's callback. The setters must
 * therefore run before ShowVictoryWindows.
 */
#include "ui/map/game_to_map_windows_redirect.h"

#include "app/app_controller.h"
#include "engine/services.h"
#include "level/windows/windows_sequence_holder.h"
#include "progress/end_battle_result.h"
#include "server/hub/social_worker.h"
#include "social/sharing/champion_window.h"
#include "ui/map/map_gui_controller.h"
#include "ui/rewards/item_found_window.h"
#include "ui/windows/windows_controller.h"

namespace bw {
namespace {

struct RedirectState {
  WindowsSequenceHolder holder;
  // The item window's callback reaches the map through this, so it is set before the queue starts.
  Ref<MapGUIController> mapController;
  EndBattleResult championResult;
  int championSeason = 0;
  int championLevel = 0;
  EndBattleResult itemFoundResult;
  bool bagOpened = false;
};

RedirectState& State() {
  return GameLocal<RedirectState>();
}

}  // namespace

void GameToMapWindowsRedirect::SetShowChampionshipWindow(const EndBattleResult& battleResult, int season,
                                                         int level) {
  State().championResult = battleResult;
  State().championSeason = season;
  State().championLevel = level;
}

void GameToMapWindowsRedirect::SetShowItemFoundWindow(const EndBattleResult& battleResult) {
  State().itemFoundResult = battleResult;
}

void GameToMapWindowsRedirect::SetShowTreasureWindow(int bagIndex, const EndBattleResult& battleResult) {
  // An opened bag has no step in the queue; it only turns the answer of ShowVictoryWindows true.
  State().bagOpened = bagIndex >= 0 && battleResult.IsAnyBagOpened();
}

bool GameToMapWindowsRedirect::ShowVictoryWindows(MapGUIController& mapController, Action complete) {
  RedirectState& state = State();
  state.mapController = &mapController;
  state.holder = {};
  state.holder.AddItem(ShowPreparedChampionshipWindow);
  state.holder.AddItem(ShowPreparedItemFoundWindow);
  state.holder.AddItem(std::move(complete));
  // With neither window to show, the steps call one another straight through, and `complete` has
  // already run when this returns.
  ShowNextWindow();
  return state.bagOpened || state.itemFoundResult.ItemInCollection || state.championResult.IsChampion;
}

void GameToMapWindowsRedirect::ShowNextWindow() {
  if (const Action next = State().holder.GetNextItem()) next();
}

void GameToMapWindowsRedirect::ShowPreparedChampionshipWindow() {
  const RedirectState& state = State();
  // Without win data there are no points to show, so the queue moves on instead of stalling here.
  if (!state.championResult.IsChampion || !state.championResult.levelWinData) return ShowNextWindow();
  const SocialWorker& hub = *AppController::GetInstance().SocialWorker;
  MiniTopPersonData player;
  player.MakeDummy(0);
  if (const auto& profile = hub.UserProfile()) player.InitWithFriendProgress({.profile = *profile});
  // Set last, so the entry carries the points of this win whether it was filled from the profile
  // or left a dummy.
  player.Score = state.championResult.levelWinData->Points;
  const FriendsLevelScore* scores = hub.GetCachedFriendsScore(state.championSeason, state.championLevel);
  WindowsController::GetInstance()
      .ShowWindow<ChampionWindow>(WindowType::Champion)
      ->Init(ShowNextWindow, player,
             scores ? scores->GetMiniTopPersonData() : std::vector<MiniTopPersonData>(), state.championSeason,
             state.championLevel);
}

void GameToMapWindowsRedirect::ShowPreparedItemFoundWindow() {
  const EndBattleResult& result = State().itemFoundResult;
  if (!result.ItemInCollection || !result.levelWinData) return ShowNextWindow();
  auto* window = WindowsController::GetInstance().ShowWindow<ItemFoundWindow>(WindowType::ItemFound);
  window->Init(result.levelWinData->Season);
  // The unlock comes before the next step, so the final callback already finds the newly opened
  // level in the map's fields.
  window->AddCallback([] {
    State().mapController->TryUnlockNextSeason();
    ShowNextWindow();
  });
}

}  // namespace bw
