#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/event.h"
#include "progress/achievement.h"
#include "progress/bonus_types.h"
#include "progress/end_battle_result.h"
#include "progress/map_positions.h"
#include "progress/reward_data.h"
#include "progress/session_state.h"
#include "progress/user_options.h"
#include "shop/ad_reward_results.h"
#include "shop/purchase_type.h"
#include "social/social_network_type.h"

namespace bw {

struct AuthenticationMessage;
struct UserData;

namespace ServerDataModel {
struct SocialPlayerData;
}

// The way to the player's progress, and the rules that change it. A change is saved at once unless its
// operation says otherwise; then it goes out with the next save. Seasons and levels count from 0.
//
// Until LoadUserData has run, lives, coins, boosters and a season's stars read as 0, and whatever else needs
// the record throws. Each section below has its own file in progress/rules/.
class UserDataHolder {
 public:
  static inline Event<> OnCoinsChanged;
  // The number is the change or the new stock, depending on the cause: ask GetBonus.
  static inline Event<BonusTypes, int> OnBonusChanged;
  static inline Event<> OnBagOpened;
  // Once a second.
  static inline Event<> OnTimersChanged;
  // Unlimited lives were granted.
  static inline Event<> PlayerUnlimChanged;
  // A level of the map has been won for the first time. Its score is not written yet.
  static inline Event<> OnFirstMapWin;
  // A win has been recorded and saved, on the map or in a side level.
  static inline Event<const EndBattleResult&> OnLevelWon;
  // For the games service, which passes them on while the player is signed in.
  static inline Event<Achievement> OnAchievementCompleted;
  static inline Event<Achievement, int> OnAchievementIncremented;

  // --- Loading and saving ---

  static void LoadOptions();
  static void SaveOptions();
  static UserOptions& Options();

  static void LoadUserData();
  static bool IsLoaded();
  static void WriteUserData();
  // The record itself, for merging another copy into it. Changing it neither saves nor raises events.
  static UserData& Data();
  static SessionState& Session();

  static void RefreshDataAfterUnpause();
  // The once-a-second tick.
  static void IncreaseTimers();

  // --- Lives ---

  // All five while they are unlimited.
  static int GetLives();
  // The lives as they were before the running level took one.
  static int GetFakeLives();
  // Gives back a life for each half hour that has passed. A clock that was set back restarts the wait.
  static void CalcualteLives();
  static void RestoreLive();
  // Buys a full set; the caller checks the balance.
  static void RestoreLives();
  // Seconds that the next life has been growing. The lives panel counts them on with IncreaseTimer.
  static float GetTimer();
  static void IncreaseTimer();
  // The unlimited lives that live in memory only, and the seconds they have run.
  static bool GetUnlimitedState();
  static int GetUnlimitedTime();
  // Seconds until all lives are back.
  static float GetLiveTimeSpan();
  // Takes the life that a level costs.
  static void StartBattle();

  static bool GetLocalUnlimUnlimStatus();
  static TimeSpan GetLocalUnlimAppEndUnlimTime();
  // Adds to the time that is left.
  static void UpdateLocalUnlimActionPurchase(int seconds);
  // One second of play. Not saved.
  static void UpdateLocalUnlimTimer();
  // Notes that time away from the game starts now.
  static void RefreshLocalUnlimLastEnterTime();
  // Deducts the time away. A clock that was set back ends unlimited lives.
  static void TryReplaceLocalUnlimPurcahaseTime();
  // Ends unlimited lives. Running out of time doesn't: the map's countdown calls this.
  static void ClearLocalUnlimStatusThroughMap();

  // --- Coins and boosters ---

  static int GetCoins();
  static bool CheckCoins(int price);
  static void FireOnCoinsChangedEvent(int previousSum);
  // The caller checks the balance.
  static void BuyMoves(int price);
  // Not saved, and raises no event.
  static bool TryToConsumeCoinsForTenMoves(int price);
  static bool TryToConsumeBribeForExplosives();
  static bool TryToConsumeBribeForSnails();
  static void ResetPricesOfTroubles();
  // Not saved.
  static void CoinsCheat();

  static int GetBonus(BonusTypes type);
  static bool HasBonus(BonusTypes type);
  static int GetBonusPrice(BonusTypes type, int count);
  static int GetBonusPackagePrice(BonusTypes type);
  // The caller checks the balance.
  static void BuyBonuses(BonusTypes type, int count);
  static void AddBonus(BonusTypes type, int count);
  static void UseBonus(BonusTypes type);
  // Only while someone listens.
  static void FireOnBonusChangedEvent(BonusTypes type, int count);

  // --- Levels and seasons ---

  // Counts a start of the current level. Not saved.
  static void IncreaseAttemtps();
  // A win keeps the best score and stars and gives the life back; a loss changes nothing. The next season
  // stays shut until IsNeedUnlockNextSeason opens it.
  static EndBattleResult EndBattle(const LevelEndData& data);
  static void CheckForFirstLevelDone(int season, int level);

  // False beyond the last season.
  static bool IsLevelPassed(int season, int level);
  static bool IsLevelPlayedBefore(int season, int level);
  static int GetScoreForLevel(int season, int level);
  static int GetStarsForLevel(int season, int level);
  static int GetLevelAttempt(int season, int level);
  static int GetStarsForSeason(int season);
  static int GetTotalStarsCount();
  static int GetSeasonNumberFromLevel(int levelNumber);
  static OpenedLevelData GetOpenedLevel();
  static NextLevelData GetNextLevel(int season, int level);

  static bool IsSeasonOpened(int season);
  static void OpenSeason(int season);
  // Whether the furthest open season is finished and another follows; with `unlock`, opens that one.
  static bool IsNeedUnlockNextSeason(bool unlock);
  // Forgets all levels and bags, and keeps the rest.
  static void ResetProgress();
  // Starts over with this many levels passed, at least one.
  static void Cheat(int levelToOpen);

  // --- Star bags: one for every 20 stars in total, filled in from the first season on ---

  static bool GetBagState(int season, int bagIndex);
  static int GetOpenedBagsCount();
  static std::optional<MapBagLocation> GetLowestUnopenedBag();
  static void SetMapBagOpened(int seasonIndex, int index);
  // Shuts the last bags again until the stars pay for those that are open.
  static void FixReceivedBagsCount();
  static int GetStarsForBag(int bagIndex);
  static int GetPrevStarsWindowValue();
  static void SetPrevStarsWindowValue(int stars);

  // What the next bag holds; ask before marking it opened. The first four bags hold the small rewards.
  static std::vector<RewardData> GetCurrentBagRewards();
  static std::vector<RewardData> GetBagRewards(int bagIndex);
  // Coins alone in the first season.
  static std::vector<RewardData> GetBagRewards(int bagIndex, int seasonIndex);
  static std::vector<RewardData> GetSmallBagRewards(int bagIndex);
  static int GetBagCoinsReward(int bagIndex);

  // --- Rewards and gifts ---

  static void Award(std::span<const RewardData> rewards);

  // Today's day of the gift cycle, 0 to 6; -1 once the gift is taken.
  static int GetEverdayGiftData();
  // Nothing for the day that gives moves.
  static std::optional<RewardData> ConsumeEveryDayGift(int giftDay);
  static int ConsumeEverydayGiftMoves();
  // Moves the cycle on at the first visit of a day, and restarts it after a missed day. Not saved.
  static void CalculateEverydayGift();

  static void CalculateReturnReward();
  static bool GetIsLongReturnRewardAvailable();
  static void ConsumeLongReturnReward();

  static bool CheckShowPathNotes();
  static int GetPathNotesCoins();
  static void AwardPathNotesCoins();

  static DateTime CrossPromoLastShowDateTime();
  static void ConsumeCrossPromoWindowShow();
  static bool IsCrossPromoRewardTaken();
  // Nothing after the first time.
  static std::optional<RewardData> ConsumeCrossPromoClick();

  static bool CanShowAdVideoForFreeCoins();
  // Moves and lives are granted by whoever asked for the video.
  static void GiveAdReward(int adCounter, AdRewardResults results);
  static void ConsumeAdVideoForFreeCoins();
  static void GivePlayerSuperTile() { Session().playerGotSupertile = true; }
  static void ConsumePlayerSuperTile() { Session().playerGotSupertile = false; }
  static bool PlayerGotSupertile() { return Session().playerGotSupertile; }

  static void OnSucessLoginedFirstTime();
  static void OnQuestRewardCompleted();
  static void OnRequestSended();
  // Reports that the game keeps to itself: nobody collects them, so they send nothing.
  static void SendUnlimCheaterDetectedData() {}
  static void SendAdAwardData(int) {}
  static void SendVideoGiftMovesData() {}
  static void SendVideoGiftLivesData() {}

  // --- Purchases and offers ---

  static PurchaseGoods GetPurchaseGoods(PurchaseType type);
  // Credits the goods of a finished purchase.
  static void AddPurchase(PurchaseType type);
  static void ReportPurchaseForAction(float price, PurchaseType type);
  // A failed purchase changes nothing in the progress.
  static void PurchaseFail(PurchaseType type);
  static int GetCoinsFromPurchaseType(PurchaseType type);
  // Seconds of unlimited lives in the two coin packs that have them.
  static int GetUnlimFromPurchaseType(PurchaseType type);
  // More than a day has passed since the last offer was bought.
  static bool IsLastOfferReady();

  // None of the seasonal offer's changes is saved.
  static std::string GetSeasonOfferId();
  static void SetSeasonOfferId(std::string id);
  static DateTime GetSeasonOfferFirstShow();
  static void SetSeasonOfferFirstShow(DateTime date);
  static DateTime GetSeasonOfferPaymentDate();
  static void ConsumeSeasonOfferPayment();
  static bool IsSeasonOfferPaymentTimeout();
  static void SetSeasonOfferPaymentTimeout(bool isTimeout);

  // --- Sales analytics, in Session().salesAnalytics ---

  // A level's field has started.
  static void UpdateSalesAnalyticsSession();
  static void UpdateSalesAnalyticsBoughtBonus();
  // A booster has been used up; ask after its stock has gone down.
  static void UpdateSalesAnalyticsUseBonus(BonusTypes type);
  static void UpdatePlayerUseBonusToZero(BonusTypes type);
  static void UpdatePlayerAnalyticsBoughtMoves();

  // --- Sync with the game server ---

  static void PrepareMessage(AuthenticationMessage& message);
  // Keeps the better of each result, and adds the coins that the server sends.
  static void RefreshUserProgress(const ServerDataModel::SocialPlayerData& remoteData);

  // --- Flags ---

  static bool IsSelectionTutorialComplete();
  static void ReportSelectionTutorialCompleted();
  // These three also hold once the first level is passed.
  static bool IsNormalModeCompleted();
  static bool IsJarModeCompleted();
  static bool IsTimeModeTutorialComplete();
  static void ReportNormalModeTutorialComplete();
  static void ReportJarModeTutorialComplete();
  static void ReportTimeModeTutorialComplete();
  static bool IsBagTutorialPassed();
  static void BagTutorialConsume();
  static bool QuestTutorialPassed();
  static void QuestTutorialConsume();
  static bool InfoAcornToStonePassed();
  static void InfoAcornToStoneConsume();

  static SocialNetworkType ChosenNetwork();
  // Apple is not remembered. Not saved.
  static void SetChosenNetwork(SocialNetworkType network);
  static bool OnGooglePlayGames();
  static void SetOnGooglePlayGames(bool isSignedIn);

  // Notes the version that the player started with.
  static void CheckNewPlayer(bool isFirstTimeLaunch);
  static bool IsNewPlayer();

  // A report on a failed start is never sent, so the check always answers no.
  static void ConsumeSendLoadProblemData();
  static bool CheckSendLoadProblemData();

  // The offers of an older sale scheme. Nothing turns them on, so none is ever available.
  static bool IsAnyOfferAvaliable();
  static bool GetFirstAction();
  static bool GetSecondAction();
  static bool GetVipAction();
  static float GetOfferTimer();
  static bool IsCanShowOfferWindow();

  // True on every tenth call, until the player has rated or put it off three times.
  static bool IsCanShowRateWindow();
  static void RequestBlockRateWindow();
  static void RateWasDone();

  // --- Achievements ---

  static void TryGiveGoogleAchievementForSeasons();
  // These two also count the streak on.
  static void TryGiveGoogleAchievementForLevelStreak();
  static void TryGiveGoogleAchievementForDaysStreak();
  static void ResetLevelWinStreak();
  static void TryGiveGoogleAchievementForFriendsOnline(int count);
  // Case 0 is an invite; any other is a wall post.
  static void GoogleAchievementsFriendsInvite(int postingCase);
  static void GoogleAchievementsVideo();
  static void GoogleAchievementsCoinsSpent(int startValue, int endValue);
};

}  // namespace bw
