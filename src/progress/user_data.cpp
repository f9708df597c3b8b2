#include "progress/user_data.h"

#include <variant>

#include "app/app_controller.h"
#include "app/time/time_utils.h"
#include "base/json.h"
#include "base/json_writer.h"
#include "base/text.h"
#include "engine/services.h"
#include "platform/clock.h"

namespace bw {
namespace {

constexpr bool UTC = true;
constexpr bool LOCAL = false;

// A date kept as Unix seconds, which older versions wrote as text under another key.
struct Stamp {
  DateTime UserData::* member;
  std::string_view legacyKey;
  bool isUtc;
};

// Written as null while it is empty.
struct OptionalText {
  std::string UserData::* member;
};

// Older versions could write a number too big for it; that reads as 0.
struct LenientInt {
  int UserData::* member;
};

struct SeasonList {};

struct Field {
  std::string_view key;
  std::variant<int UserData::*, bool UserData::*, float UserData::*, std::string UserData::*,
               DateTime UserData::*, Version UserData::*, Stamp, OptionalText, LenientInt, SeasonList>
      form;
};

// In the order of writing. Players' saves hold these keys, so their spelling stays.
constexpr Field FIELDS[] = {
    {"lives", &UserData::Lives},
    {"seasons", SeasonList{}},
    {"live_time", &UserData::LiveTime},
    {"coins", &UserData::Coins},
    {"pitchfork", &UserData::Pitchfork},
    {"plow", &UserData::Plow},
    {"tornados", &UserData::Tornados},
    {"visit_timestamp", Stamp{&UserData::VisitDateTime, "visit_time", LOCAL}},
    {"day_gift", &UserData::DayGift},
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
    {"rate_window_block", &UserData::RateWindowBlock},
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

struct FieldWriter {
  template <class T>
  void operator()(T UserData::* member) const {
    writer.Value(data.*member);
  }
  void operator()(DateTime UserData::* member) const {
    writer.Value((data.*member).ToString(UserData::TIME_PATTERN));
  }
  void operator()(Version UserData::* member) const { writer.Value((data.*member).ToString()); }
  void operator()(LenientInt field) const { writer.Value(data.*field.member); }

  void operator()(OptionalText field) const {
    const std::string& text = data.*field.member;
    text.empty() ? writer.Null() : writer.Value(text);
  }

  void operator()(Stamp field) const {
    const DateTime date = data.*field.member;
    writer.Value(field.isUtc ? TimeUtils::GetUnixTimeStampFromUtc(date) : TimeUtils::GetUnixTimeStamp(date));
  }

  void operator()(SeasonList) const {
    writer.BeginArray();
    for (const PlayerData::Season& season : data.Seasons) season.WriteJson(writer);
    for (const PlayerData::Season& season : data.SurplusSeasons) season.WriteJson(writer);
    writer.EndArray();
  }

  const UserData& data;
  JsonWriter& writer;
};

struct FieldReader {
  void operator()(int UserData::* member) const { data.*member = json[key].AsInt(); }
  void operator()(bool UserData::* member) const { data.*member = json[key].AsBool(); }
  void operator()(float UserData::* member) const { data.*member = json[key].AsFloat(); }
  void operator()(std::string UserData::* member) const { data.*member = json[key].AsString(); }
  void operator()(OptionalText field) const { (*this)(field.member); }
  void operator()(LenientInt field) const { data.*field.member = json.GetInt(key); }

  void operator()(DateTime UserData::* member) const {
    data.*member = DateTime::Parse(json.GetString(key)).value_or(DateTime());
  }

  void operator()(Stamp field) const {
    data.*field.member = TimeUtils::GetDateTimeFromJson(json, field.legacyKey, key, field.isUtc);
  }

  void operator()(Version UserData::* member) const {
    const auto version = Version::Parse(json[key].AsString());
    if (!version) throw JsonError("not a version");
    data.*member = *version;
  }

  void operator()(SeasonList) const {
    const Json& list = json[key];
    if (!list.IsNull() && !list.IsArray()) throw JsonError("not a list");
    data.SurplusSeasons.clear();
    for (std::size_t i = 0; i < list.Size(); ++i) {
      (i < data.Seasons.size() ? data.Seasons[i] : data.SurplusSeasons.emplace_back()).ReadFormJson(list[i]);
    }
  }

  UserData& data;
  const Json& json;
  std::string_view key;
};

}  // namespace

UserData::UserData()
    : LiveTime(GetClock().Now()),
      SpecialActionTime(LiveTime.ToString(TIME_PATTERN)),
      DataFormatVersion(Version::OfApplication()) {
  ResetSeasons();
}

void UserData::ResetSeasons() {
  Seasons.assign(static_cast<std::size_t>(AppController::GetSeasonsCount()), {});
  Seasons.front().IsOpened = true;
  SurplusSeasons.clear();
}

std::string UserData::ToJsonString() const {
  JsonWriter writer;
  writer.BeginObject();
  for (const Field& field : FIELDS) std::visit(FieldWriter{*this, writer.Key(field.key)}, field.form);
  return writer.EndObject().Take();
}

void UserData::ReadFromJson(const Json& json) {
  if (!json.IsObject()) throw JsonError("The progress record is not an object");
  for (const Field& field : FIELDS) {
    try {
      std::visit(FieldReader{*this, json, field.key}, field.form);
    } catch (const JsonError& error) {
      throw JsonError(Format("\"{0}\": {1}", field.key, error.what()));
    }
  }
}

void UserData::ReadFormJson(std::string_view text) {
  ReadFromJson(Json::Parse(text));
}

}  // namespace bw
