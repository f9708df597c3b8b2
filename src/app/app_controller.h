#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace bw {

class AdHelper;
class AudioSource;
class AvatarLoader;
class DeviceIdBridge;
class Dispatcher;
class GoogleGameCenterController;
class LevelLoader;
class NotificationSender;
class PaymentController;
struct SeasonLevel;
class Slider;
class SocialWorker;
class TestCheatsHelper;
class Text;
class TopController;
class WindowsController;

// The application object. It is born on the loading screen, brings the long-lived services up one step a
// frame, and then outlives every screen: it changes screens, picks the music, ticks the timers, passes on
// pause and resume, and knows which level is being played.
class AppController : public Component {
 public:
  static constexpr const char* LOGO_SCENE_NAME = "logo";
  static constexpr const char* PRELOADER_SCENE_NAME = "preloader";
  static constexpr const char* MENU_SCENE_NAME = "menu";
  static constexpr const char* MAP_SCENE_NAME = "map";
  static constexpr const char* GAME_SCENE_NAME = "game";
  static constexpr const char* COLLECTION_SCENE_NAME = "collection";

  AppController();
  ~AppController() override;

  // Throws before the loading screen has come up.
  static AppController& GetInstance() { return *_instance; }
  static bool HasInstance() { return _instance != nullptr; }
  static int GetReadableLevelNumber(int season, int level);
  static int GetSeasonsCount();

  // Changes the screen behind the loading overlay.
  void LoadSceneAsync(std::string sceneName);
  // Lifts the overlay as soon as the pictures of the screen behind it have been painted.
  void HideLoadingScreen();
  bool GameSceneIsRunning() const;
  bool EnableTestCheats() const;
  float GetClapedDeltaTime() const;

  // Takes a life and opens the current level. One that cannot be had, as in a downloaded season that is
  // damaged or short, costs nothing and gets an apology.
  void StartBattle();
  LevelLoader& GetLevelLoader() const { return *_levelLoader; }
  std::shared_ptr<const SeasonLevel> LoadLevel(int season, int level) const;
  // Also counts the play as a replay, or as the first of a new level.
  std::shared_ptr<const SeasonLevel> LoadCurrentLevel();
  bool IsSideLevel() const { return currentSpecialSeason >= 0; }
  void ResetSpecialSeason();
  int GetCurrentLevelEnumeration() const { return GetCurrentReadableLevelNubmer() - 1; }
  int GetCurrentReadableLevelNubmer() const { return GetReadableLevelNumber(currentSeason, currentLevel); }
  const std::string& GetItemStorageName(int season) const;

  void ReportMusicSettingsChanges();
  void PlayBackroundMusic();
  void StopBackgroundMusic();

  void FireOnApplicaitonPauseEvent() const { OnApplicationPaused.Raise(); }
  void FireOnApplicaitonUnPauseEvent() const { OnApplicationUnpause.Raise(); }

  int currentSeason = 0;
  int currentLevel = 0;
  // The side level being played, or -1.
  int currentSpecialSeason = -1;
  int currentSpecialLevel = -1;

  Ref<Node> LoadingScreen;
  Ref<bw::Dispatcher> Dispatcher;
  Ref<bw::WindowsController> WindowsController;
  Ref<bw::SocialWorker> SocialWorker;
  std::unique_ptr<TopController> Top100Controller;
  Ref<bw::PaymentController> PaymentController;
  Ref<bw::AdHelper> AdHelper;
  Ref<bw::AvatarLoader> AvatarLoader;
  Ref<bw::GoogleGameCenterController> GoogleGameCenterController;
  Ref<DeviceIdBridge> IdBridge;
  std::unique_ptr<bw::TestCheatsHelper> TestCheatsHelper;
  Ref<bw::NotificationSender> NotificationSender;

  Event<> OnApplicationPaused;
  Event<> OnApplicationUnpause;
  Event<> OnAppQuitEvent;

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  Routine LoadScene(std::string sceneName);
  Routine HideWhenPainted();
  void OnSceneLoaded();
  void CountReplays() const;

  // These are in app_loading.cpp.
  Routine Loading();
  Routine LoadingStep(Action work);
  void InitLanguages() const;
  Routine LoadSeasonsFromServer();
  Routine ShowStartupWindow();
  static Routine UpdateCompletedSeasons();
  void InitProgressBar(int steps) const;
  Routine UpdateProgressBar();

  static inline Ref<AppController> _instance;

  std::unique_ptr<LevelLoader> _levelLoader;
  Ref<AudioSource> _titleMusic;
  Ref<AudioSource> _gameMusic;
  Ref<Text> _loadingLabel;
  Ref<Slider> _loadingProgressBar;
  RoutineHandle _hiding;
  float _timer = 0;
  bool _startupCompleted = false;
  bool _loadingCompleted = false;
};

}  // namespace bw
