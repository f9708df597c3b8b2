/*
 * Turns a player's record into JSON text and back, with one table, FIELDS, driving both
 * directions. A row ties a key to a pointer to a member and to a form; std::visit on that form
 * picks the matching overload of FieldWriter when saving and of FieldReader when loading, so a new
 * field usually needs just a new row. Reading works in place on a record that already has values,
 * normally a fresh one whose constructor has set up the seasons, because their number decides
 * which stored seasons count as surplus. Problems with single values are mostly logged and passed
 * over rather than thrown.
 */
#include "progress/user_data.h"

#include <cmath>
#include <limits>
#include <variant>

#include "app/app_controller.h"
#include "app/time/time_utils.h"
#include "base/json.h"
#include "base/json_writer.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/services.h"
#include "platform/clock.h"
#include "progress/season_texts.h"
#include "progress/stored_number.h"

namespace bw {
namespace {

// These two only make the isUtc argument of a Stamp row readable.
constexpr bool UTC = true;
constexpr bool LOCAL = false;

// A date kept as Unix seconds, which older versions wrote as text under another key.
struct Stamp {
  DateTime UserData::* member;
  // Used for reading alone; a save writes the date under the row's main key.
  std::string_view legacyKey;
  bool isUtc;
};

struct OptionalText {
  UnsetText UserData::* member;
};

// Older versions could write a number too big for it; that reads as 0.
struct LenientInt {
  int UserData::* member;
};

// A number with a range that the rules rely on. A stored value outside it is brought back to its bound.
struct Bounded {
  int UserData::* member;
  // Both bounds are allowed values, which is why the day_gift row ends at GIFT_DAYS - 1.
  int least;
  int most;
};

// An empty tag: the form covers Seasons and SurplusSeasons together, so no single member pointer
// would do.
struct SeasonList {};

constexpr std::string_view RECORD = "UserData";
// The whole range of int, so that an unbounded number can share the reading path of Bounded.
constexpr int ANY_LEAST = std::numeric_limits<int>::min();
constexpr int ANY_MOST = std::numeric_limits<int>::max();

struct Field {
  std::string_view key;
  // Int members come in three forms, plain, LenientInt and Bounded, whose distinct types let the
  // overloads treat them differently. A new struct form needs an overload in both visitors, or
  // std::visit won't compile.
  std::variant<int UserData::*, bool UserData::*, float UserData::*, std::string UserData::*,
               DateTime UserData::*, Version UserData::*, Stamp, OptionalText, LenientInt, Bounded,
               SeasonList>
      form;
};

// In the order of writing. Players' saves hold these keys, so their spelling stays.
constexpr Field FIELDS[] = {
    {"lives", Bounded{&UserData::Lives, 0, GameConstants::MAX_LIVES}},
    {"seasons", SeasonList{}},
    {"live_time", &UserData::LiveTime},
    {"coins", Bounded{&UserData::Coins, 0, GameConstants::MOST_COINS}},
    {"pitchfork", Bounded{&UserData::Pitchfork, 0, GameConstants::MOST_BOOSTERS}},
    {"plow", Bounded{&UserData::Plow, 0, GameConstants::MOST_BOOSTERS}},
    {"tornados", Bounded{&UserData::Tornados, 0, GameConstants::MOST_BOOSTERS}},
    {"visit_timestamp", Stamp{&UserData::VisitDateTime, "visit_time", LOCAL}},
    {"day_gift", Bounded{&UserData::DayGift, 0, GameConstants::GIFT_DAYS - 1}},
    {"gift_token", &UserData::GiftToken},
    {"need_long_return_reward", &UserData::NeedToGetLongReturnReward},
    {"extra_moves_gift", &UserData::ExtraMovesGift},
    {"special_action_time", &UserData::SpecialActionTime},
    {"frist_action_purchased", &UserData::FistActionPurchased},
    {"total_purchased", &UserData::TotalPurchased},
    {"tutorial_selection", &UserData::TutorialSelectionComplete},
    {"tutorial_normal", &UserData::TutorialNormalModeComplete},
    {"tutorial_jar", &UserData::TutorialJarModeComplete},
    {"tutorial_time", &UserData::TutorialTimeModeComplete},
    {"last_offer_purchase_timestamp",
     Stamp{&UserData::LastOfferPurchaseDateTime, "last_offer_purchase_time", LOCAL}},
    {"prev_offer_time", OptionalText{&UserData::PrevOfferStartTime}},
    {"rate_window_block", Bounded{&UserData::RateWindowBlock, 0, GameConstants::DENIAL_TIMES_TO_BLOCK_RATE}},
    {"last_successful_network", &UserData::LastSuccessfulNetwork},
    {"fodder_sale_time_start", &UserData::FodderSaleTimeStart},
    {"can_show_fodder_sale", &UserData::CanShowFodderSale},
    {"fodder_sale_season_number", &UserData::FodderSaleSeasonNumber},
    {"on_google_play_games", &UserData::OnGooglePlayGames},
    {"game_days_streak", &UserData::GameDaysStreak},
    {"videos_watched", &UserData::VideosWatched},
    {"map_video_limit", &UserData::MapVideoLimit},
    {"last_purchase_time", &UserData::LastPurchaseTime},
    {"season_bags_tutorial_done", &UserData::SeasonBagsTutorialDone},
    {"season_quest_tutorial_done", &UserData::SeasonQuestTutorialDone},
    {"info_acorn_to_stone_done", &UserData::InfoAcornToStoneDone},
    {"viral_tractor_crew_id1", OptionalText{&UserData::ViralTractorCrewID1}},
    {"viral_tractor_crew_id2", OptionalText{&UserData::ViralTractorCrewID2}},
    {"viral_tractor_crew_url1", OptionalText{&UserData::ViralTractorCrewURL1}},
    {"viral_tractor_crew_url2", OptionalText{&UserData::ViralTractorCrewURL2}},
    {"Viral_Tractor_Invites", &UserData::ViralTractorInvites},
    {"Viral_Tractor_Crew", &UserData::ViralTractorCrew},
    {"need_to_give_ds_bonus", &UserData::NeedToGiveDsBonus},
    {"viral_tractor_time_case1", &UserData::ViralTractorTimeCase1},
    {"viral_tractor_time_case2", &UserData::ViralTractorTimeCase2},
    {"viral_tractor_can_show_case1", &UserData::ViralTractorCanShowCase1},
    {"viral_tractor_can_show_case2", &UserData::ViralTractorCanShowCase2},
    {"last_offer_purchase_time_tessaroo", OptionalText{&UserData::LastOfferPurchaseTimeLocalUnlim}},
    {"last_enter_timestamp_localunlim",
     Stamp{&UserData::LastEnterDateTimeLocalUnlim, "last_enter_time_tessaroo", UTC}},
    {"tessaroo_unlimitedsolution", &UserData::LocalUnlimUnlimitedSolution},
    {"tessaroo_unlimtimeleft", LenientInt{&UserData::LocalUnlimUnlimTimeLeft}},
    {"free_coins_ad_timestamp", &UserData::AdVideoFreeCoinsTimeStamp},
    {"season_offer_id", OptionalText{&UserData::SeasonOfferId}},
    {"season_offer_first_show", &UserData::SeasonOfferFirstShow},
    {"season_offer_payment_date", &UserData::SeasonOfferPaymentDate},
    {"is_season_offer_payment_timeout", &UserData::IsSeasonOfferPaymentTimeout},
    {"cross_promo_last_show_date_time", &UserData::CrossPromoLastShowDateTime},
    {"cross_promo_is_reward_taken", &UserData::CrossPromoIsRewardTaken},
    {"previous_star_window_value", &UserData::PreviousStarsWindowValue},
    {"install_at_version", &UserData::InstallAtVersion},
    {"last_path_notes_version", &UserData::LastPathNotesVersion},
    {"data_version", &UserData::DataFormatVersion},
};

// Runs just after the key has been written, so an overload must write exactly one value, null
// included.
struct FieldWriter {
  // Takes int, bool, float and string members. For DateTime and Version the plain overloads below
  // win, since a non-template is preferred on an equal match.
  template <class T>
  void operator()(T UserData::* member) const {
    writer.Value(data.*member);
  }
  void operator()(DateTime UserData::* member) const {
    writer.Value((data.*member).ToString(UserData::TIME_PATTERN));
  }
  void operator()(Version UserData::* member) const { writer.Value((data.*member).ToString()); }
  void operator()(LenientInt field) const { writer.Value(data.*field.member); }
  // Bounds are applied on reading only; the value is written as it stands.
  void operator()(Bounded field) const { writer.Value(data.*field.member); }

  void operator()(OptionalText field) const {
    const UnsetText& text = data.*field.member;
    text ? writer.Value(*text) : writer.Null();
  }

  void operator()(Stamp field) const {
    const DateTime date = data.*field.member;
    // The reader passes the same flag back. Changing it for an existing row would shift saved
    // dates by the player's offset from UTC.
    writer.Value(field.isUtc ? TimeUtils::GetUnixTimeStampFromUtc(date) : TimeUtils::GetUnixTimeStamp(date));
  }

  // Joins both lists into one array, known seasons first, so that an entry's index stays its
  // season number. With 5 known and 2 surplus seasons, the surplus ones take places 5 and 6.
  void operator()(SeasonList) const {
    writer.BeginArray();
    // Counts on across both lists, so that no two seasons share a place in the SeasonTexts.
    std::size_t place = 0;
    for (const auto* list : {&data.Seasons, &data.SurplusSeasons}) {
      for (const PlayerData::Season& season : *list) {
        texts ? texts->Write(writer, place, season) : season.WriteJson(writer);
        ++place;
      }
    }
    writer.EndArray();
  }

  const UserData& data;
  JsonWriter& writer;
  // May be null; then each season writes itself afresh.
  SeasonTexts* texts;
};

// A field that can't be read keeps the value it had, which in a fresh record is a new player's, and
// costs the player none of the others.
struct FieldReader {
  void operator()(int UserData::* member) const { (*this)(Bounded{member, ANY_LEAST, ANY_MOST}); }
  void operator()(Bounded field) const {
    StoredNumber::Read(json[key], data.*field.member, field.least, field.most, RECORD, key);
  }
  void operator()(bool UserData::* member) const {
    Keep(member, [](const Json& value) { return value.AsBool(); });
  }
  void operator()(float UserData::* member) const {
    Keep(member, [](const Json& value) {
      const float number = value.AsFloat();
      // JSON has no notation for infinity or NaN, so such a number couldn't be saved again. The
      // throw ends in Keep, which leaves the member alone.
      if (!std::isfinite(number)) throw JsonError("not finite");
      return number;
    });
  }
  void operator()(std::string UserData::* member) const {
    Keep(member, [](const Json& value) { return value.AsString(); });
  }
  // A stored null comes back as the empty text, so the next save writes "" where null stood.
  void operator()(OptionalText field) const {
    Keep(field.member, [](const Json& value) { return value.AsString(); });
  }
  void operator()(LenientInt field) const { data.*field.member = json.GetInt(key); }

  // Unlike the fields that go through Keep, a text that doesn't parse replaces the old value with
  // the empty date, meaning never.
  void operator()(DateTime UserData::* member) const {
    data.*member = DateTime::Parse(json.GetString(key)).value_or(DateTime());
  }

  void operator()(Stamp field) const {
    data.*field.member = TimeUtils::GetDateTimeFromJson(json, field.legacyKey, key, field.isUtc);
  }

  void operator()(Version UserData::* member) const {
    // Parse reports failure by an empty result; throwing turns that into the warning and unchanged
    // member that Keep provides.
    Keep(member, [](const Json& value) {
      const auto version = Version::Parse(value.AsString());
      if (!version) throw JsonError("not a version");
      return *version;
    });
  }

  void operator()(SeasonList) const {
    const Json& list = json[key];
    // Null, as for an absent key, passes as an empty list. Anything else that isn't an array
    // returns here, before either list has been touched.
    if (!list.IsNull() && !list.IsArray()) return Warn("no list");
    // The loop appends to this list, so a second read into the same record would otherwise double
    // it. Seasons is overwritten by index instead, and its entries beyond the stored ones keep
    // their values.
    data.SurplusSeasons.clear();
    // More than the game can hold would only cost memory and time at every start.
    const size_t kept = std::min(list.Size(), static_cast<size_t>(GameConstants::MOST_SEASONS));
    if (kept < list.Size())
      Log::Warning(
          Format("The stored \"{0}\" held {1} seasons; the first {2} are kept", RECORD, list.Size(), kept));
    bool inRange = true;
    for (std::size_t i = 0; i < kept; ++i) {
      // With 5 known seasons and 7 stored, entries 0 to 4 fill Seasons and 5 and 6 become surplus.
      // Once the game knows 7, the same array fills Seasons alone.
      PlayerData::Season& season =
          i < data.Seasons.size() ? data.Seasons[i] : data.SurplusSeasons.emplace_back();
      // The read must stand left of the &&: the other way round, one season out of range would
      // stop all later ones from being read.
      inRange = season.ReadFormJson(list[i]) && inRange;
    }
    if (!inRange) Warn("levels out of range, each now brought back to its nearest bound");
  }

  // The conversion finishes before the assignment, so a JsonError from it leaves the member as it
  // was. Other exceptions pass through.
  template <class T, class Convert>
  void Keep(T UserData::* member, Convert convert) const {
    try {
      data.*member = convert(json[key]);
    } catch (const JsonError&) {
      Warn("a value it can't use");
    }
  }

  void Warn(std::string_view what) const {
    Log::Warning(
        Format("The stored \"{0}\" held {1} for \"{2}\"; the rest of it is kept", RECORD, what, key));
  }

  UserData& data;
  const Json& json;
  std::string_view key;
};

}  // namespace

// SpecialActionTime is built from LiveTime, which works because LiveTime is declared earlier in
// the struct; members are initialized in that order, not in the order of this list.
UserData::UserData()
    : LiveTime(GetClock().Now()),
      SpecialActionTime(LiveTime.ToString(TIME_PATTERN)),
      DataFormatVersion(Version::OfApplication()) {
  ResetSeasons();
}

void UserData::ResetSeasons() {
  // The count must be at least 1, as front() on an empty vector is undefined.
  Seasons.assign(static_cast<std::size_t>(AppController::GetSeasonsCount()), {});
  Seasons.front().IsOpened = true;
  SurplusSeasons.clear();
}

std::string UserData::ToJsonString(SeasonTexts* texts, std::string room) const {
  // A season of passed levels takes some 900 bytes, and the other fields a few hundred together.
  constexpr size_t SEASON_BYTES = 1024;
  JsonWriter writer(JsonWriter::Style::CompactAscii, std::move(room));
  // An estimate made up front to spare regrowth: 5 seasons with no surplus reserve (5 + 4) * 1024
  // = 9216 bytes.
  writer.Reserve((Seasons.size() + SurplusSeasons.size() + 4) * SEASON_BYTES).BeginObject();
  // The key goes out while the FieldWriter is being built, hence before the visit writes its
  // value.
  for (const Field& field : FIELDS) std::visit(FieldWriter{*this, writer.Key(field.key), texts}, field.form);
  return writer.EndObject().Take();
}

// Looks up the table's keys only, so unknown keys in the record are ignored and are gone after the
// next save.
void UserData::ReadFromJson(const Json& json) {
  if (!json.IsObject()) throw JsonError("The progress record is not an object");
  for (const Field& field : FIELDS) {
    try {
      std::visit(FieldReader{*this, json, field.key}, field.form);
    } catch (const JsonError& error) {
      // Reached when an overload lets a JsonError out. The key is added to the message and the
      // read ends there, with the earlier rows already applied.
      throw JsonError(Format("\"{0}\": {1}", field.key, error.what()));
    }
  }
}

void UserData::ReadFormJson(std::string_view text) {
  ReadFromJson(Json::Parse(text));
}

}  // namespace bw
