/*
 * Covers what spreads the game and what survives in saved data: the quest for levels and a share,
 * the games service, limits on asking friends, helpers, pictures for posts and the merging of an
 * old save. Many tests start the game several times on the same data, because the second start
 * shows what was really stored. Faults, old saves and options have to be in place before the start
 * that should meet them.
 */
#include "base/cipher.h"
#include "platform/files.h"
#include "progress/player_prefs_saver.h"
#include "progress/user_data.h"
#include "social/sharing/post_wall_pictures.h"
#include "social/social_test.h"
#include "social/viral/viral_controller.h"
#include "social/viral/viral_tractor_window_entry.h"

namespace bw {
namespace {

using testing::Contains;
using testing::ElementsAre;
using Viral = ViralController;

using QuestTest = SocialTest;

// The quest needs both halves. Seven levels and a share do not yet offer the reward, and a refused
// share does not count. The 700 coins are paid once, and a restart still knows that the quest is
// done.
TEST_F(QuestTest, TenLevelsAndAShareEarnTheRewardOnce) {
  options.locale = "en_US";
  Start();
  SkipLevels(7);
  OpenScreen(*game, "map");
  Press("Quest");
  EXPECT_THAT(game->Texts(), Contains(testing::HasSubstr("(7/10)")));
  sandbox.Fault("device", "refuse");
  Press("Share");
  EXPECT_FALSE(Viral::QuestShared());
  PressWhenOffered("Share");
  Until(Viral::QuestShared);
  EXPECT_FALSE(Offers("Get"));
  Press("Play");
  EXPECT_THAT(Windows(), ElementsAre(WindowType::LevelStart));
  // Levels count from zero here, so 7 is the eighth level, the first one not yet passed.
  EXPECT_EQ(AppController::GetInstance().currentLevel, 7);
  Press("Close");

  SkipLevels(10);
  const int coins = UserDataHolder::GetCoins();
  Press("Quest");
  Press("Get");
  EXPECT_THAT(Windows(), ElementsAre(WindowType::Reward));
  Press("Close");
  EXPECT_FALSE(Offers("Quest"));
  Start();
  EXPECT_TRUE(Viral::CheckViralQuest().AlreadyCompleted);
  EXPECT_EQ(UserDataHolder::GetCoins(), coins + 700);
}

// The share sheet may answer after the player has closed the quest: the share still counts, and the gone
// indication leaves a line in the log.
TEST_F(QuestTest, AShareThatOutlivesTheWindowIsCountedAndLogged) {
  Start();
  SkipLevels(3);
  OpenScreen(*game, "map");
  Press("Quest");
  std::vector<std::string> lines;
  const LogListener listener([&](LogType, std::string_view line) { lines.emplace_back(line); });
  sandbox.Fault("device", "delay", Json::Object({{"seconds", 2}}));
  // Bare taps are used so that the quest closes before the delayed answer arrives.
  game->Tap("Share");
  game->Tap("Close");
  EXPECT_FALSE(Viral::QuestShared());
  Until(Viral::QuestShared);
  EXPECT_THAT(lines, Contains("Shared Indication failure! OK network maybe? It was a success: True"));
}

TEST_F(QuestTest, TheGamesServiceCanBeJoinedFromTheMap) {
  // Set before the start, because the game tries to join the service while launching. The refusal
  // is used up there, and the later Login succeeds.
  sandbox.Fault("games", "refuse");
  Start();
  EXPECT_FALSE(UserDataHolder::OnGooglePlayGames());
  SkipLevels(20);
  OpenScreen(*game, "map");
  // Passing levels reports nothing to the service while the player has not joined it.
  EXPECT_EQ(sandbox.Control("games", "achievements").Size(), 0u);
  Press("Settings");
  Press("GameCenter");
  EXPECT_FALSE(Offers("Achievements"));
  Press("Login");
  PressWhenOffered("Achievements");
  EXPECT_EQ(sandbox.Records("games", "show").size(), 1u);
  Start();
  EXPECT_TRUE(UserDataHolder::OnGooglePlayGames());
}

TEST_F(QuestTest, TheGamesWindowIsKnownToBeOpenUntilItsCloseButton) {
  Start();
  // A reference to the session's flag, so each check reads its present value.
  bool& isOpen = UserDataHolder::Session().googlePlayGamesWindowOn;
  EXPECT_FALSE(isOpen);
  WindowsController::GetInstance().ShowWindow(WindowType::GooglePlayGamesLogin);
  game->Settle();
  EXPECT_TRUE(isOpen);
  Press("Close");
  EXPECT_FALSE(isOpen);
  EXPECT_THAT(Windows(), testing::IsEmpty());
}

// The kind is set before Init, and InitAuth only begins loading the portrait. The seat is
// therefore still not ready right after the call and becomes so when the picture arrives.
TEST_F(QuestTest, ATractorSeatFillsWhenItsPortraitComes) {
  Start();
  auto& seat = Instantiate<ViralTractorWindowEntry>("social/tractor_seat", GetScene().Stage());
  seat.MyKindOfEntry = ViralTractorWindowEntry::ViralTractorKindOfEntry::Mate;
  seat.Init();
  seat.InitAuth("101", Integration::NetworkSetting(Network::VK, "apiHost") + "/portrait/101.svg");
  const Node& ready = *seat.GetNode().Find("ReadyUp");
  EXPECT_FALSE(ready.IsActive());
  Until([&] { return ready.IsActive(); });
}

using ViralTest = GameTest;

// The first three requests are limited only by the current level: each blocks the next until the
// flag for the level is cleared. After the third the daily limit takes over.
TEST_F(ViralTest, MovesMayBeAskedOnceALevelAndLaterOnceADay) {
  StartGame();
  for (int request = 0; request < 3; ++request) {
    EXPECT_TRUE(Viral::IsCanSendStepsRequest());
    Viral::ReportStepsRequestSended();
    EXPECT_FALSE(Viral::IsCanSendStepsRequest());
    Viral::PlayerAskedMovesInCurrentGame() = false;
  }
  // The flag was cleared at the end of the loop, so this refusal comes from the saved requests. It
  // ends once 25 hours have passed.
  StartGame();
  EXPECT_FALSE(Viral::IsCanSendStepsRequest());
  game->WallClock().Advance(TimeSpan::FromHours(25));
  EXPECT_TRUE(Viral::IsCanSendStepsRequest());
}

// In the old list null and the nested list count as free places. Friend 7 already helps in season
// 2 and is not added twice, so 8 takes season 1 and 9 takes season 3.
TEST_F(ViralTest, AnOlderRecordKeepsItsHelpersAndItsRequestTime) {
  StartGame();
  EXPECT_EQ(Viral::GetFirendHelper(0), "kelpford");
  PlayerPrefsSaver::WriteScrambled(
      "ViralData", R"({"friend_helper": ["x", null, "7", []], "lives_request_time": "2027.01.04 01:00:00"})",
      PlayerPrefsSaver::Flush::Now);
  StartGame();
  Viral::SelectHelperFriends({{.Uid = "7"}, {.Uid = "8"}, {.Uid = "9"}});
  StartGame();
  std::vector<std::string> helpers;
  // Seasons without a helper, even far beyond the list, give an empty name.
  for (const int season : {0, 1, 2, 3, 4, 264, 999}) helpers.push_back(Viral::GetFirendHelper(season));
  EXPECT_THAT(helpers, ElementsAre("x", "8", "7", "9", "", "", ""));
  // The old record's request was made earlier on the game's own day, so another is not allowed
  // yet.
  EXPECT_FALSE(Viral::IsCanSendLiveRequest());
}

TEST_F(ViralTest, EverySeasonHasAPictureToPost) {
  options.settings = Json::Parse(R"({"content": {"url": "https://example.org"}})");
  StartGame();
  for (int season = 0; season < AppController::GetSeasonsCount(); ++season) {
    const PostPictureData pictures = PostWallPictures::GetCollectionItemPicture(season);
    // Picture files count from one while seasons count from zero: season 0 posts 1.jpg.
    EXPECT_EQ(pictures.ok, Format("https://example.org/storage/social/media/{0}.jpg", season + 1));
    EXPECT_THAT(pictures.GetLocalizedFacebookPicture(),
                testing::StartsWith("https://example.org/storage/social/en/"));
  }
}

// The ok picture is replaced only when the row names it, so "kept" survives the first reading. The
// other fields are emptied when their keys are missing, as the second reading shows.
TEST(PostPictureDataTest, ReadsItsRowAndPrintsEveryPicture) {
  PostPictureData pictures;
  pictures.ok = "kept";
  pictures.ReadFromJson(
      Json::Parse(R"({"vk": "photo-1_2", "url": "u", "url_en": "e", "url_ja": "j", "url_cn": "c"})"));
  EXPECT_EQ(pictures.ToString(), "vk: photo-1_2,\n url: u,\n en: e,\n cn: c,\n ja: j,\n ok: kept");
  pictures.ReadFromJson(Json::Parse(R"({"ok": ""})"));
  EXPECT_EQ(pictures.ToString(), "vk: ,\n url: ,\n en: ,\n cn: ,\n ja: ,\n ok: ");
}

class OldSaveTest : public GameTest {
 protected:
  // The file has to be in the data folder before the engine starts, as that is when it is read.
  void WriteOldSave(std::string_view contents) {
    ASSERT_TRUE(Files::Write(Files::Join(options.dataFolder, "filesauth.data"), contents));
  }
};

// The first launch stops at the welcome window and is abandoned there, yet the next start must
// still bring in the old progress. Keys such as "x" and season 999 fit nowhere and must not spoil
// the rest.
TEST_F(OldSaveTest, IsMergedOnceEvenAfterAQuitAtTheWelcome) {
  options.zoneOffset = TimeSpan::FromHours(3);
  // Ten minutes before the game's clock.
  WriteOldSave(Cipher::ToBase64(R"({"player": {
    "coins": 4321, "lives": 2, "lives_last_use": 1799063400, "ppid": "55", "connected": true, "language": "RU",
    "quest_complete": true, "boosters": {"pitchfork": 7, "plow": 8, "tornado": 9},
    "levels_complete": {"0": {"0": {"score": 900, "stars": 2}, "20": {}}, "2": {"1": {"score": 5}}, "x": {}, "999": {}},
    "unlocked_levels": {"0": {"19": true}, "1": {"19": true}}, "opened_bags": {"0": {"0": true, "3": true}}}})"));
  StartEngine().Launch();
  game->Settle();
  ASSERT_TRUE(WindowsController::GetInstance().IsWindowTypeActive(WindowType::Startup));

  StartGame();
  const UserData& data = UserDataHolder::Data();
  EXPECT_EQ(std::tie(data.Coins, data.Lives, data.Pitchfork, data.Plow, data.Tornados),
            std::tuple(4321, 2, 7, 8, 9));
  // 1799063400 is 11:50 UTC on 4 January 2027, which is 14:50 in the zone three hours ahead.
  EXPECT_EQ(data.LiveTime, DateTime(2027, 1, 4, 14, 50));
  EXPECT_EQ(data.Seasons[0].Levels[0].Score, 900);
  // There are three bags to a season, so the mark for bag 3 finds no place and is dropped.
  EXPECT_THAT(data.Seasons[0].OpenedBags, ElementsAre(true, false, false));
  EXPECT_TRUE(data.Seasons[2].IsOpened && !data.Seasons[3].IsOpened);
  // Spending 21 of 4321 coins leaves 4300. A second merge at the next start would bring 4321 back.
  UserDataHolder::BuyMoves(21);

  StartGame();
  EXPECT_EQ(UserDataHolder::GetCoins(), 4300);
  EXPECT_EQ(LangManager::CurrentLanguage(), LangType::RU);
  EXPECT_TRUE(Viral::CheckViralQuest().AlreadyCompleted);
  const SocialData& session = AppController::GetInstance().SocialWorker->GetSocialData();
  EXPECT_EQ(std::tie(session.UserId, session.Type), std::tuple("55", SocialNetworkType::Facebook));
}

// The three texts fail at different depths: not Base64, decoded but not an object, and an object
// without a player. Each gives a new game with 1000 coins.
TEST_F(OldSaveTest, AnUndecodableOneIsSkipped) {
  for (const std::string& contents : {std::string("%%"), Cipher::ToBase64("[1]"), Cipher::ToBase64("{}")}) {
    // A fresh folder for each round keeps the previous game's save out. The game quits before the
    // folder goes away at the end of the round.
    const TempFolder folder;
    options.dataFolder = folder.Path();
    WriteOldSave(contents);
    StartGame();
    EXPECT_EQ(UserDataHolder::GetCoins(), 1000);
    QuitGame();
  }
}

}  // namespace
}  // namespace bw
