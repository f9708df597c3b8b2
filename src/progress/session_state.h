#pragma once

#include <string>
#include <vector>

#include "base/geometry.h"
#include "shop/sale_docking.h"
#include "social/auth_window_docking.h"

namespace bw {

// In which of the last few level sessions the player bought or used boosters and bought moves while short of
// coins. Sessions count from 1 to 19 and round again; 0 is none. Kept for the sales reports, which read
// nothing of it yet.
struct SalesAnalyticsMarkers {
  int _salesAnalyticsSessionCount = 0;
  int _playerBoughtBonusSession = 0;
  int _playerUseBonusSession = 0;
  int _playerUseBonusToZero = 0;
  int _playerBoughtMovesCoins300 = 0;

  bool operator==(const SalesAnalyticsMarkers&) const = default;
};

// What the screens and windows tell one another while the game runs. None of it is saved.
struct SessionState {
  // Where the map opens next.
  int PreviousSeason = -1;
  int PreviousLevel = -1;
  Vec2 PreviousMapPosition;
  int seasonFromCollection = 0;  // Counted from 1; 0 for none.
  int openedSeason = 0;

  // How the last level was left.
  bool PlayerWonLastTime = false;
  bool PlayerQuitFromLevel = false;
  bool PlayerOrderAutoLaunchLevel = false;
  bool PlayerOpenMapFromLevel = false;
  bool firstLevelPassed = false;

  // Replays of one level.
  int lastOpenedSeason = 0;
  int lastOpenedLevel = 0;
  int sameLevelPlayedTimes = 0;
  int ingameReplayButtonTimes = 0;
  bool statisticsPlayerReplay = false;

  // Bribes offered in this level, and what the last ones cost.
  int bribeExplosiveTimes = 0;
  int bribeSnailsTimes = 0;
  int priceOfExplosivesAttempt = 0;
  int priceOfSnailAttempt = 0;

  AuthWindowDocking loginReason = AuthWindowDocking::AppStart;
  bool authWindowWasForcedExit = false;
  bool FirstAuthWindowPassed = false;
  bool googlePlayGamesWindowOn = false;
  bool viralTractorInviteMode = false;

  SaleDocking SaleActionCheckpoint = SaleDocking::ClickInterface;
  bool showLockBySale = false;
  bool playerGotSupertile = false;
  bool seasonTutorialSession = false;
  bool playerPrefsFailure = false;
  int gameSessionCounter = 0;  // Chances that the rating prompt has had.

  SalesAnalyticsMarkers salesAnalytics;

  bool EndlessLives = false;  // The developer tools' switch.
  bool AdVideoDebug = true;
  bool _launchDebugData = false;  // A report on a failed start was asked for.

  // The offers of an older sale scheme, which nothing turns on any more: they keep these values.
  bool _firstOffer = false;
  bool _secondOffer = false;
  bool _vipOffer = false;
  bool _isTimeReady = false;
  float _offerTimer = 0;
  int _offerSessionCounter = 0;
  int _offerGamesCount = 0;
  bool anniversaryReward = false;
  bool anniversaryWindowFromGame = false;
  bool seasonPaywallFodderFromNotification = false;
  std::vector<std::string> viralTractorInvites;
  std::vector<std::string> _viralTractorCrew;
};

}  // namespace bw
