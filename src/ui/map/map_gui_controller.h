#pragma once

#include "engine/scene/component.h"

namespace bw {

class Button;
class MapScrollController;
class PlayButtonController;
class SyncIndicator;

// The world map: where it opens, which windows greet the player, and the buttons around its edges.
class MapGUIController : public Component {
 public:
  // Set after a sign-in, which has just synced, so that the map does not sync again when it starts.
  static bool& AuthInMenu();
  static void ResetMode() { AuthInMenu() = false; }
  // The release notes open from the map's own sequence, so this way in never opens them.
  static bool ShowPathNotesWindow() { return false; }

  void OpenLevelStartWindow(const PlayButtonController& button);
  // Without lives, the player is offered some instead.
  void DirectOpenLevelStartWindow(int reqSeason, int reqLevel);
  void PlayLevelFromViralQuest();
  void TryUnlockNextSeason();
  void OnSyncFinished(bool success);
  // Answers whether it opened the window.
  bool ShowEveryDayGiftWindow();
  // Leaves for the menu, unless a window is open.
  void Escape();

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  void OpenLevel(int season, int level);
  void ReadOpenedLevel();
  void ChooseCenter();
  void MoveIndicationAndShowWindows();
  void ShowLevelResults();
  void LaunchSync();
  void OnApplicationUnpause();
  void OnSeafriendsButtonPressed();

  Ref<MapScrollController> mapScroll;
  Ref<SyncIndicator> _syncIndicator;
  Ref<Button> ExitButton;
  Ref<Button> _topPlayersButton;
  // Leads to the collection.
  Ref<Button> SeafriendsButton;
  // The level in the middle of the view when the map is built.
  int _seasonIndex = 0;
  int _levelIndex = 0;
  // The furthest opened level.
  int _openSeason = 0;
  int _openLevel = 0;
};

}  // namespace bw
