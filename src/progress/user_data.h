#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "progress/player_data.h"
#include "progress/version.h"

namespace bw {

class Json;
class SeasonTexts;

// A text that a new player has not got at all: it is saved as null until something, a read of the saved
// record included, gives it a value, and from then on as a text, if need be the empty one.
using UnsetText = std::optional<std::string>;

// Everything that the player owns and has reached, as it is saved. The rules that change it are
// UserDataHolder's. Dates are on the local clock unless marked, and the empty date means never.
struct UserData {
  static constexpr std::string_view TIME_PATTERN = "yyyy.MM.dd HH:mm:ss";
  // Keys of features the game no longer has. Nothing reads or writes them; they stay reserved so that no
  // new field takes one.
  static constexpr std::string_view UNLIMITED_KEY = "unlimited";
  static constexpr std::string_view PARENTS_DAY_TIME_START = "parents_day_timer_start";
  static constexpr std::string_view CAN_SHOW_PARENTS_DAY = "can_show_parents_day";
  static constexpr std::string_view DAY_SHOWS_COUNT_PARENTS_DAY = "day_shows_count_parents_day";
  static constexpr std::string_view ANNIVERSARY_SALE_LAST_SHOW = "anniversary_sale_last_show";
  static constexpr std::string_view ANNIVERSARY_SALE_CONSUMED = "anniversary_sale_consumed";
  static constexpr std::string_view ANNIVERSARY_SALE_CAN_SHOW = "anniversary_sale_can_show";

  // A new player's record.
  UserData();

  // Replaces the seasons with untouched ones, of which the first is open.
  void ResetSeasons();

  // With `texts`, the seasons that are as they were at its last use are copied from it.
  // The text is written into `room`'s memory.
  std::string ToJsonString(SeasonTexts* texts = nullptr, std::string room = {}) const;
  // An absent key reads as 0, false or empty, not as a new player's value. A value out of range comes back
  // to its bound, and one that can't be used leaves its field as it was; each is logged. Throws JsonError
  // for what is no object at all.
  void ReadFromJson(const Json& json);
  void ReadFormJson(std::string_view text);

  bool operator==(const UserData&) const = default;

  int Lives = GameConstants::MAX_LIVES;
  DateTime LiveTime;  // When the next life began to grow.
  int Coins = 1000;
  int Pitchfork = 1;
  int Plow = 1;
  int Tornados = 1;

  std::vector<PlayerData::Season> Seasons;  // One for each season that the game knows.
  // Progress in downloaded seasons that the game doesn't have just now, as after an update with no network.
  // It is only carried from load to save.
  std::vector<PlayerData::Season> SurplusSeasons;
  int PreviousStarsWindowValue = 0;

  // Visits and the everyday gift.
  DateTime VisitDateTime;
  int DayGift = 0;
  bool GiftToken = false;  // Today's gift is taken.
  int ExtraMovesGift = 0;  // Waiting for the next level.
  int GameDaysStreak = 0;
  bool NeedToGetLongReturnReward = false;

  // Unlimited lives. Both dates are UTC.
  bool LocalUnlimUnlimitedSolution = false;  // They are on.
  int LocalUnlimUnlimTimeLeft = 0;
  DateTime LastEnterDateTimeLocalUnlim;  // When the time left was last brought up to date.
  UnsetText LastOfferPurchaseTimeLocalUnlim;

  // Tutorials seen.
  bool TutorialSelectionComplete = false;
  bool TutorialNormalModeComplete = false;
  bool TutorialJarModeComplete = false;
  bool TutorialTimeModeComplete = false;
  bool SeasonBagsTutorialDone = false;
  bool SeasonQuestTutorialDone = false;
  bool InfoAcornToStoneDone = false;

  // Purchases and offers.
  float TotalPurchased = 0;
  DateTime LastPurchaseTime;
  bool FistActionPurchased = false;
  std::string SpecialActionTime;
  DateTime LastOfferPurchaseDateTime;
  UnsetText SeasonOfferId;
  DateTime SeasonOfferFirstShow;
  DateTime SeasonOfferPaymentDate;
  bool IsSeasonOfferPaymentTimeout = false;
  DateTime AdVideoFreeCoinsTimeStamp;   // UTC.
  DateTime CrossPromoLastShowDateTime;  // UTC.
  bool CrossPromoIsRewardTaken = false;

  int RateWindowBlock = 0;
  std::string LastSuccessfulNetwork = "none";
  bool OnGooglePlayGames = false;
  Version InstallAtVersion;
  Version LastPathNotesVersion;
  Version DataFormatVersion;

  // No rule reads these any more; they are kept so that a save loses nothing.
  UnsetText PrevOfferStartTime;
  int VideosWatched = 0;
  int MapVideoLimit = 0;
  DateTime FodderSaleTimeStart;
  bool CanShowFodderSale = true;
  int FodderSaleSeasonNumber = 0;
  UnsetText ViralTractorCrewID1;
  UnsetText ViralTractorCrewID2;
  UnsetText ViralTractorCrewURL1;
  UnsetText ViralTractorCrewURL2;
  std::string ViralTractorInvites;
  std::string ViralTractorCrew;
  DateTime ViralTractorTimeCase1;
  bool ViralTractorCanShowCase1 = true;
  DateTime ViralTractorTimeCase2;
  bool ViralTractorCanShowCase2 = true;
  bool NeedToGiveDsBonus = false;
};

}  // namespace bw
