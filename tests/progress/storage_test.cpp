/*
 * Checks how the player's record and options are scrambled, written to the key-value store, read
 * back and mended. A test typically plants a text in the store or changes the live data, then
 * saves or restarts, and compares the stored JSON with what Holder reports. Planted texts are made
 * by Scrambled with the game's own code, while stored ones are read by Unscramble, which decodes
 * them independently, so an error in the scrambler can't cancel itself out unseen.
 */
#include "app/app_controller.h"
#include "base/json.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/services.h"
#include "platform/key_value_store.h"
#include "platform/settings.h"
#include "progress/crypt_helper.h"
#include "progress/old_save/old_data_loader.h"
#include "progress/player_prefs_saver.h"
#include "progress/progress_test.h"
#include "support/fixtures.h"

namespace bw {
namespace {

using Storage = ProgressTest;

// Shares no code with the game's scrambler. It serves for ASCII text and a key below 128.
Json Unscramble(std::string_view storeKey) {
  constexpr std::string_view DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  const auto key = static_cast<unsigned>(GetSettings().GetInt("scrambler.store"));
  std::string text;
  unsigned bits = 0;
  int count = 0;
  for (const char digit : GetStore().GetString(storeKey)) {
    if (digit == '=') break;
    bits = bits << 6 | static_cast<unsigned>(DIGITS.find(digit));
    // Each digit brings six bits, and a byte leaves once eight are waiting; bits that fall off the
    // top were already used. With key 0x41, "AA==" gives twelve zero bits: the first eight make 0
    // ^ 0x41, which is "A", and the last four are filler.
    if ((count += 6) >= 8) text += static_cast<char>((bits >> (count -= 8) & 0xFF) ^ key);
  }
  return Json::Parse(text);
}

// Makes a stored text that the game itself would accept, for planting records of any content,
// broken JSON included.
std::string Scrambled(std::string_view text) {
  return CryptHelper::Encrypt(text, PlayerPrefsSaver::SecretKey());
}

TEST(CryptHelper, ScramblesUtf16Units) {
  // Worked out by hand: "A" is 0x41 and "я" is 0x44F.
  EXPECT_EQ(CryptHelper::Encrypt("A", 0x41), "AA==");
  // The key is applied to the UTF-16 unit and the result goes out as UTF-8: 0x41 ^ 0x100 is 0x141,
  // whose bytes C5 81 are "xYE=" in Base64.
  EXPECT_EQ(CryptHelper::Encrypt("A", 0x100), "xYE=");
  // 0x44F ^ 0x0F is 0x440, or bytes D1 80. Applying the key to the UTF-8 bytes D1 8F would give DE
  // 80 instead.
  EXPECT_EQ(CryptHelper::Encrypt("я", 0x0F), "0YA=");
  // Keys up to 1023 touch just the low ten bits of a unit, so the halves of U+1F994 stay a
  // surrogate pair: D83E DD94 becomes DBC1 DE6B under 1023.
  for (const int key : {1, 73, 128, 1023}) {
    for (const std::string text : {"", "plain I", "ёж \U0001F994"}) {
      EXPECT_EQ(CryptHelper::Decrypt(CryptHelper::Encrypt(text, key), key), text);
      std::string scrambled = text;
      EXPECT_EQ(CryptHelper::EncryptInPlace(scrambled, key), CryptHelper::Encrypt(text, key));
    }
  }
  EXPECT_FALSE(CryptHelper::Decrypt("not Base64!", 1));
}

TEST(OldDataLoader, SplitsTextIntoPiecesOf512Units) {
  EXPECT_TRUE(OldDataLoader::SplitStringByLength("").empty());
  const std::string plain(1025, 'a');
  // 1025 units make pieces of 512, 512 and 1.
  const auto pieces = OldDataLoader::SplitStringByLength(plain);
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[0].size(), 512u);
  EXPECT_EQ(pieces[2], "a");
  // Two-unit characters stay whole where a cut would fall between their halves.
  const std::string mixed = std::string(511, 'b') + "\U0001F994ёж";
  // The text has 511 + 2 + 2 = 515 units. A cut at 512 would split the pair, so the first piece
  // ends one unit early.
  const auto cut = OldDataLoader::SplitStringByLength(mixed);
  ASSERT_EQ(cut.size(), 2u);
  EXPECT_EQ(cut[0], std::string(511, 'b'));
  EXPECT_EQ(cut[0] + cut[1], mixed);
}

TEST_F(Storage, AFirstStartStoresANewPlayer) {
  StartEngine();
  const Json record = Unscramble("UserData");
  EXPECT_EQ(record.Size(), 60u);
  // Both visit values name one moment: 1799064000 is 12:00 UTC on 4 January 2027. The null offer
  // id turns into an empty text after a restart, which the next test covers.
  const Json expected = Json::Parse(R"({"lives": 5, "coins": 1000, "pitchfork": 1, "plow": 1, "tornados": 1,
      "live_time": "2027.01.04 12:00:00", "visit_timestamp": 1799064000, "last_purchase_time": "0001.01.01 00:00:00",
      "frist_action_purchased": false, "last_successful_network": "none", "season_offer_id": null,
      "can_show_fodder_sale": true, "last_path_notes_version": "0.0"})");
  for (const auto& [key, value] : expected.Members()) EXPECT_EQ(record[key].Dump(), value.Dump()) << key;
  EXPECT_GE(*Version::Parse(record.GetString("install_at_version")), Version(1, 13, 0));
  ASSERT_EQ(record["seasons"].Size(), 265u);
  for (size_t i = 0; i < 265; ++i) EXPECT_EQ(record["seasons"][i].GetBool("is_opened"), i == 0);
  EXPECT_EQ(record["seasons"][264]["levels"][19].Dump(), R"({"score":0,"stars":0,"normal_att":0})");
}

TEST_F(Storage, TextsThatANewPlayerLacksAreEmptyOnceTheRecordIsRead) {
  RestartAfter();
  Holder::WriteUserData();
  const Json record = Unscramble("UserData");
  for (const std::string_view key :
       {"season_offer_id", "prev_offer_time", "viral_tractor_crew_id1", "viral_tractor_crew_id2",
        "viral_tractor_crew_url1", "viral_tractor_crew_url2", "last_offer_purchase_time_tessaroo"}) {
    // The raw string is a pair of quotes, so a null, which dumps as the word null, would fail
    // here.
    EXPECT_EQ(record[key].Dump(), R"("")") << key;
  }
}

TEST_F(Storage, EveryKeyKeepsItsOwnValue) {
  Json record = Unscramble("UserData");
  int serial = 0;
  // The loop walks a copy because it changes the record as it goes.
  const Json fresh = record;
  for (const auto& [key, value] : fresh.Members()) {
    ++serial;
    if (value.IsBool()) record.Set(key, !value.AsBool());
    // These few have ranges of a handful of values.
    const bool small = key == "lives" || key == "day_gift" || key == "rate_window_block";
    // The serial number makes neighbouring keys differ, so a value read from or written to the
    // wrong key shows up. For the small ranges it is folded into 1 to 3: serial 10 gives 2.
    if (value.IsNumber()) record.Set(key, small ? 1 + serial % 3 : serial);
    if (value.IsNull() || value.IsString()) {
      // Texts must parse as what the field holds: serial 10 becomes version 1.2.10 or the date 11
      // January 2020.
      record.Set(key, key.ends_with("version") ? Format("1.2.{0}", serial)
                                               : DateTime(2020, 1, 1).AddDays(serial).ToString());
    }
  }
  UserData data;
  data.ReadFromJson(record);
  EXPECT_TRUE(Json::Parse(data.ToJsonString()) == record);
}

TEST_F(Storage, AnOlderSaveIsReadAndWrittenInTheNewForm) {
  game->WallClock().SetOffset(TimeSpan::FromHours(3));
  UserData data;
  data.ReadFormJson(ReadFixture("stored_record_fuzzer/older_save.json"));
  EXPECT_EQ(data.Plow, 0) << "an absent key is 0, not a new player's value";
  EXPECT_EQ(data.LocalUnlimUnlimTimeLeft, 0);
  EXPECT_EQ(data.ViralTractorCrewID2, "two");
  EXPECT_EQ(data.Seasons.size(), 265u);
  EXPECT_EQ(data.Seasons[0].Levels[0], (PlayerData::Level{900, 2, 3}));
  const Json written = Json::Parse(data.ToJsonString());
  EXPECT_FALSE(written.Has("visit_time"));
  // This is 07:00 UTC on 1 March 2018, or 10:00 in the zone three hours ahead that is set above.
  EXPECT_EQ(written.GetLong("visit_timestamp"), 1519887600);
  EXPECT_EQ(written.GetLong("last_enter_timestamp_localunlim"), 1609452000);

  // A record without an install version counts as 1.0, unlike a new player's, which starts at
  // 1.13.0 or later.
  GetStore().SetString("UserData", Scrambled(R"({"coins": 7})"));
  RestartAfter();
  EXPECT_EQ(Holder::Data().InstallAtVersion, Version(1, 0));
}

// The empty date must not be shifted by the zone. Written at -8 and read at +5.5, a shifted one
// would end up 13.5 hours away from zero and no longer count as empty.
TEST_F(Storage, TheZeroDateReadsBackInEveryZone) {
  for (const double writtenIn : {-8.0, 0.0, 5.5}) {
    for (const double readIn : {-8.0, 0.0, 5.5}) {
      game->WallClock().SetOffset(TimeSpan::FromHours(writtenIn));
      PlayerPrefsSaver::WriteUserData(UserData());
      game->WallClock().SetOffset(TimeSpan::FromHours(readIn));
      const UserData data = PlayerPrefsSaver::ReadUserData();
      for (const DateTime date :
           {data.VisitDateTime, data.LastEnterDateTimeLocalUnlim, data.LastPurchaseTime}) {
        EXPECT_TRUE(date.IsEmpty()) << writtenIn << " to " << readIn << ": " << date.ToString();
      }
    }
  }
}

TEST_F(Storage, ProgressInSeasonsThatAreGoneForNowComesBack) {
  PlayerPrefsSaver::WriteSeasonsCount(270);
  RestartAfter();
  Win(269, 4, 777);

  PlayerPrefsSaver::WriteSeasonsCount(265);
  RestartAfter();
  EXPECT_FALSE(Holder::IsLevelPassed(269, 4));
  // A win while season 269 is out of reach changes the record, so the hidden result has to outlive
  // more than a plain reload.
  Win(0, 0);

  PlayerPrefsSaver::WriteSeasonsCount(270);
  RestartAfter();
  EXPECT_EQ(Holder::GetScoreForLevel(269, 4), 777);
}

// A save copies the texts of the seasons that are as they were at the last one, so each kind of change to a
// season must still reach the store, one after another.
TEST_F(Storage, EveryChangeToASeasonReachesTheStore) {
  UserData& data = Holder::Data();
  // The changes add up on the same live data. The first one saves with nothing changed; the later
  // ones cover single fields, then seasons that move, disappear or become equal to a neighbour.
  const std::function<void()> changes[] = {
      [] {},
      [&] { data.Seasons[3].Levels[7].Score = 1234; },
      [&] { data.Seasons[3].Levels[7].Stars = 2; },
      [&] { data.Seasons[3].Levels[19].NormalAttempts = 9; },
      [&] { data.Seasons[264].OpenedBags[1] = true; },
      [&] { data.Seasons[0].IsOpened = false; },
      [&] { data.SurplusSeasons.push_back(data.Seasons[3]); },
      [&] { data.Seasons.erase(data.Seasons.begin()); },
      [&] { data.Seasons[3] = data.Seasons[2]; },
      [&] { data.SurplusSeasons.clear(); },
  };
  for (size_t i = 0; i < std::size(changes); ++i) {
    changes[i]();
    Holder::WriteUserData();
    EXPECT_EQ(Unscramble("UserData").Dump(), Json::Parse(data.ToJsonString()).Dump()) << "change " << i;
  }
}

TEST_F(Storage, NoUnreadableTextIsEverLost) {
  // The texts fail at different stages: Base64, JSON that breaks off, and JSON that is an array
  // where an object is needed.
  const std::string texts[] = {"not Base64!", "", Scrambled("{\"coins\": 5"), Scrambled("[]")};
  for (const std::string& text : texts) {
    GetStore().SetString("UserData", text);
    Holder::LoadUserData();
    ExpectError("\"UserData\" can't be read");
    EXPECT_EQ(std::pair(Holder::GetLives(), Holder::GetCoins()), std::pair(5, 1000)) << text;
  }
  StartEngine();
  EXPECT_EQ(GetStore().GetString("UserData.corrupt"), texts[0]);
  // Copies are numbered from the second on, so index 1 is "UserData.corrupt2". A missing copy
  // reads as "?", which equals none of the texts.
  for (size_t i = 1; i < std::size(texts); ++i)
    EXPECT_EQ(GetStore().GetString(Format("UserData.corrupt{0}", i + 1), "?"), texts[i]);
}

// One field out of range, or of no use, costs the player nothing else: the levels won stay won.
TEST_F(Storage, ABadFieldIsMendedAndTheRestOfTheRecordKept) {
  // Numbers beyond a range move to its nearest end, such as 999,999,999 coins or 0, while values
  // of the wrong type give a new player's amount.
  const struct {
    std::string_view fields;
    int lives, coins, pitchfork;
    size_t warnings;
  } cases[] = {
      {R"("coins": 1000000000000)", 5, 999'999'999, 1, 1},
      {R"("lives": 1000000000000, "pitchfork": 2147483648)", 5, 1000, 999'999, 2},
      {R"("coins": "lots", "lives": "x")", 5, 1000, 1, 2},
      {R"("coins": -1000000, "lives": -5)", 0, 0, 1, 2},
      {R"("pitchfork": -1e300, "plow": [], "gift_token": {}, "data_version": "new")", 5, 1000, 0, 4},
      {R"("seasons": [{"levels": [{"score": 1e12, "stars": 9}]}])", 5, 1000, 1, 1},
  };
  Win(0, 0, 4321);
  const Json saved = Unscramble("UserData");
  for (const auto& [fields, lives, coins, pitchfork, warnings] : cases) {
    // Each case starts from the saved record again, so one case's bad fields don't carry over to
    // the next.
    Json record = saved;
    record.Merge(Json::Parse("{" + std::string(fields) + "}"));
    GetStore().SetString("UserData", Scrambled(record.Dump()));
    std::vector<std::string> logged;
    {
      const LogListener listener([&](LogType type, std::string_view line) {
        if (type == LogType::Warning && line.starts_with("The stored \"UserData\""))
          logged.emplace_back(line);
      });
      Holder::LoadUserData();
    }
    // A bad top-level field logs one warning. The bad score and stars inside "seasons" share a
    // single one.
    EXPECT_EQ(logged.size(), warnings) << fields << "\n" << Join(logged, "\n");
    EXPECT_EQ(Holder::GetLives(), lives) << fields;
    EXPECT_EQ(Holder::GetCoins(), coins) << fields;
    EXPECT_EQ(Holder::GetBonus(BonusTypes::SingleTile), pitchfork) << fields;
    EXPECT_TRUE(Holder::IsLevelPassed(0, 0)) << fields;
    EXPECT_FALSE(GetStore().Has("UserData.corrupt")) << fields;
  }
  // The last case is still loaded here: its 9 stars have come down to 3.
  EXPECT_EQ(Holder::GetStarsForLevel(0, 0), 3);
  EXPECT_EQ(Holder::Data().SurplusSeasons.size(), 0u);
}

// A record or a count of many more seasons than the game holds would cost memory and time at every start.
TEST_F(Storage, SeasonsBeyondWhatTheGameHoldsAreLeftOut) {
  Json record = Unscramble("UserData");
  const Json season = record["seasons"][0];
  record.Set("seasons", Json::Array());
  for (int i = 0; i < GameConstants::MOST_SEASONS + 500; ++i) record.Edit("seasons").Add(season);
  GetStore().SetString("UserData", Scrambled(record.Dump()));
  PlayerPrefsSaver::WriteSeasonsCount(100'000);
  RestartAfter();
  EXPECT_EQ(AppController::GetSeasonsCount(), GameConstants::MOST_SEASONS);
  // The limit holds for both lists together, so seasons cut from the playable list can't pile up
  // among the surplus ones.
  EXPECT_EQ(Holder::Data().Seasons.size() + Holder::Data().SurplusSeasons.size(),
            static_cast<size_t>(GameConstants::MOST_SEASONS));
}

TEST_F(Storage, CorruptRecordsStillReachTheMenu) {
  // Both words consist of Base64 digits, so their alphabet alone doesn't give them away as "not
  // Base64!" does.
  GetStore().SetString("UserData", "torn");
  GetStore().SetString("OptionsData", "worn");
  StartGame();
  ExpectError("\"OptionsData\" can't be read");
  EXPECT_EQ(GetStore().GetString("UserData.corrupt"), "torn");
  EXPECT_EQ(GetStore().GetString("OptionsData.corrupt"), "worn");
  EXPECT_EQ(Holder::GetCoins(), 1000);
  EXPECT_TRUE(Holder::Options().Sound);
}

TEST_F(Storage, OptionsSurviveARestart) {
  Holder::Options().Language = static_cast<LangType>(3);
  Holder::Options().Music = false;
  Holder::Options().TileType = TileTypeOption::WithEyes;
  Holder::SaveOptions();
  RestartAfter();
  // Enums are stored as numbers, so renumbering LangType or TileTypeOption would change the
  // meaning of saved options.
  EXPECT_EQ(Unscramble("OptionsData").Dump(), R"({"Language":3,"Sound":true,"Music":false,"TileType":1})");
  EXPECT_EQ(Holder::Options().ToJsonString(), Unscramble("OptionsData").Dump());
}

TEST_F(Storage, TheStoreScramblesWithItsOwnKey) {
  StartEngine();
  for (const std::string text : {"", "{\"coins\": 700}", "ёж \U0001F994"}) {
    EXPECT_EQ(PlayerPrefsSaver::Encrypt(text), Scrambled(text));
    EXPECT_EQ(PlayerPrefsSaver::Decrypt(PlayerPrefsSaver::Encrypt(text)), text);
  }
  EXPECT_FALSE(PlayerPrefsSaver::Decrypt("not Base64!"));
}

}  // namespace
}  // namespace bw
