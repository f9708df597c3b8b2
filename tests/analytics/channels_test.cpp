/*
 * Plays the real game against sandbox servers and checks what reaches the outside: analytics
 * events, purchase reports, cloud properties, crash reports, log uploads and the support mail. The
 * Channels fixture drives the screens by pressing named controls, waits for the network to fall
 * idle and then reads back what the sandbox recorded. Faults set on a sandbox service stand for a
 * cloud that refuses or is slow. The last two tests do without the sandbox: one checks how the
 * cloud check ends offline, the other the fixed analytics tables.
 */
#include <set>

#include "analytics/cloud_services_helper.h"
#include "analytics/fb_analytics_controller.h"
#include "analytics/tables/analytics_event.h"
#include "analytics/tables/custom_analytics_worker.h"
#include "app/app_controller.h"
#include "app/log/aes_crypto_helper.h"
#include "app/log/logger.h"
#include "base/cipher.h"
#include "base/text.h"
#include "harness/bot/autoplay.h"
#include "harness/bot/bot.h"
#include "harness/level_control.h"
#include "level/task_controller.h"
#include "level_data/season_level.h"
#include "level_data/seasons_json_parser.h"
#include "platform/files.h"
#include "platform/key_value_store.h"
#include "platform/network.h"
#include "server/hub/social_worker.h"
#include "support/fixtures.h"
#include "support/sandbox_process.h"
#include "ui/screen_test.h"

namespace bw {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// A screen test whose game takes its configuration from a sandbox process.
class Channels : public ScreenTest {
 protected:
  Channels() {
    options.configFile = sandbox.ConfigFile();
    options.fps = 20;
  }
  // This body runs before the members are destroyed, so the game quits while the sandbox still
  // exists.
  ~Channels() override { QuitGame(); }

  std::vector<Json> Received(std::string_view service, std::string_view path) {
    // One step comes first, so that what the last action raised can reach the network before the
    // wait for it to fall idle.
    game->Step();
    EXPECT_TRUE(game->WaitUntil([] { return !GetNetwork().Busy(); }));
    std::vector<Json> bodies;
    for (const Json& record : sandbox.Records(service, path))
      bodies.push_back(Json::Parse(record.GetString("body")));
    return bodies;
  }

  // Name and properties are joined into one string, such as start_level{"level":4}, so that a
  // single comparison checks order, names and values.
  std::vector<std::string> Events() {
    std::vector<std::string> events;
    for (const Json& event : Received("analytics", "event"))
      events.push_back(event.GetString("name") + event["properties"].Dump());
    return events;
  }

  // Plays a fixture's board under the given level number; the number is what the events report,
  // not the fixture's name.
  void Play(const std::string& fixture, int number) {
    StartLevelAs(*game, SeasonsJsonParser::ParseLevelText(ReadFixture("journey/" + fixture + ".json")),
                 number);
    FinishMoves();
  }

  void FinishMoves() {
    Bot bot(1);
    Autoplay(*game, bot);
    game->Settle();
  }

  // Answers the mail that opens in the end.
  std::string WriteToSupport(std::string_view answer) {
    Press("Help");
    Press("SendMail");
    game->Tap(answer);
    // A reference to the device's own list, so the wait below sees a link as soon as it is added.
    const auto& links = game->GetVirtualDevice().openedLinks;
    EXPECT_TRUE(game->WaitUntil([&] { return !links.empty(); }));
    EXPECT_THAT(Windows(), ElementsAre(WindowType::TS));
    // A failed wait above does not stop the helper, so an empty list must not reach back().
    return links.empty() ? "" : UnescapeUrl(links.back());
  }

  // Upload names carry the date, and the game's clock stands in 2027 here, which tells them from
  // other files in the folder.
  std::vector<std::string> UploadsOnDisk() const {
    std::vector<std::string> names = Files::List(Files::Join(options.dataFolder, "data"));
    std::erase_if(names, [](const std::string& name) { return !Contains(name, "_2027_"); });
    return names;
  }

  SandboxProcess sandbox;
};

TEST_F(Channels, ReportAPlayedLevel) {
  StartOnMap(3);
  Press("Level4");
  Press("Play");
  // Leaving a level through the settings must report exit_level and not a loss.
  for (const char* control : {"Settings", "Exit", "Quit"}) Press(control);
  Play("sure_loss", 31);
  // The coins pay for the extra moves that the lost level offers. The bot uses those up too, and
  // only closing the next offer makes the loss final, hence one get_extra_moves before one
  // lose_level.
  UserDataHolder::CoinsCheat();
  Press("Buy");
  FinishMoves();
  Press("Close");
  Play("sure_win", 40);
  EXPECT_THAT(Events(), ElementsAre(R"(start_level{"level":4})", R"(exit_level{"level":4})",
                                    R"(get_extra_moves{"level":31})", R"(lose_level{"level":31})",
                                    R"(win_level{"level":40})"));
  EXPECT_THAT(Received("cloud", "property"),
              ElementsAre(Json::Object({{"name", "SeasonsCompleted"}, {"value", "0"}}),
                          Json::Object({{"name", "SeasonsCompleted"}, {"value", "2"}})));

  Log::Exception(std::runtime_error("a fault"));
  ExpectError("a fault");
  EXPECT_EQ(Received("cloud", "crash").at(0)["keys"].GetString("current_level"), "0-3");
}

TEST_F(Channels, ReportAPurchaseAndARefill) {
  StartOnMap(3);
  Press("Coins");
  Press("TinyCoinPack/Buy");
  // The reward window shows that the purchase has gone through; before that the purchase report
  // may not exist.
  ASSERT_TRUE(game->WaitUntil(
      [] { return WindowsController::GetInstance().IsWindowTypeActive(WindowType::Reward); }));
  const Json checkout = Received("appevents", "/event").at(0);
  const Json purchase = Received("appevents", "/purchase").at(0);
  EXPECT_EQ(checkout.GetString("name"), "fb_mobile_initiated_checkout");
  EXPECT_EQ(checkout.GetFloat("valueToSum"), 2.49f);
  EXPECT_EQ(checkout["parameters"].GetString("fb_currency"), "EUR");
  EXPECT_EQ(purchase.GetFloat("amount"), 2.49f);
  // Checkout and purchase must describe the same product, so their parameters are compared whole.
  EXPECT_EQ(purchase["parameters"], checkout["parameters"]);
  EXPECT_EQ(Received("appevents", "/activate").size(), 1u);

  game->Settle();
  while (!Windows().empty()) Press("Close");
  while (UserDataHolder::GetLives() > 0) UserDataHolder::StartBattle();
  // The loop above has used up the lives, so the level button leads to the offer to restore them.
  Press("Level4");
  Press("Restore");
  UserDataHolder::Cheat(30);
  StartLevel(*game, 19);
  while (!Windows().empty()) Press("Close");
  while (UserDataHolder::HasBonus(BonusTypes::SingleTile)) UserDataHolder::UseBonus(BonusTypes::SingleTile);
  UserDataHolder::CoinsCheat();
  game->Settle();
  // With no SingleTile bonus left, the press leads to buying one. The event calls that bonus
  // "pitchfork".
  Press("Pitchfork");
  Press("Buy");
  EXPECT_THAT(Events(), ElementsAre(R"(restore_attempt{"max_level":4})",
                                    R"(get_item{"level":19,"bonus":"pitchfork"})"));
}

TEST_F(Channels, TheMenuComesUpWhileTheCloudIsSilent) {
  sandbox.Fault("cloud", "delay");
  StartEngine().Launch();
  GetStore().SetInt("StartupComplete", 1);
  ASSERT_TRUE(game->WaitUntil([] { return GetScene().ScreenName() == AppController::MENU_SCENE_NAME; }));
  // The check is still waiting for its answer, which proves that the menu did not wait for it.
  EXPECT_TRUE(CloudServicesHelper::IsChecking());
}

TEST_F(Channels, TheMailSaysWhenTheCloudCheckHasFailed) {
  sandbox.Fault("cloud", "refuse");
  StartGame();
  EXPECT_THAT(WriteToSupport("Accept"), HasSubstr("Log Sending Status: Cloud services not prepared\n"));
}

TEST_F(Channels, SupportGetsTheLogAndTheEntriesWithoutSecrets) {
  // The id names the file, and must not lead it out of its folder.
  StartEngine().GetVirtualDevice().deviceId = "../id/x:1";
  game->LaunchToMenu();
  // The same marker goes under each sensitive key, so one search of the upload finds a leak from
  // any of them.
  for (const char* key : {"VK", "FB", "OK", "access_token", "SocialData", "SocialData.corrupt"})
    GetStore().SetString(key, "hush-hush");
  Log::Info("the last words");
  const std::string mail = WriteToSupport("Accept");
  EXPECT_THAT(mail, testing::StartsWith("mailto:support@example.org?subject=Bramblewick&body=Id: "));
  EXPECT_THAT(mail, HasSubstr("Log Sending Status: ok\n"));
  EXPECT_THAT(UploadsOnDisk(), IsEmpty());

  const Json files = sandbox.Control("cloud", "files");
  const JsonMember& file = files.Members().at(0);
  // Each character of the device id that could act in a path has become an underscore: "../id/x:1"
  // gives "___id_x_1". The date and hour follow.
  EXPECT_THAT(file.key, testing::StartsWith("___id_x_1_2027_01_04_12_"));
  // The sandbox hands file contents over in Base64; beneath it lies the encrypted container, and
  // in that the JSON text.
  const std::string text = AESCryptoHelper::ReadContainer(Cipher::FromBase64(file.value.AsString()).value());
  const Json upload = Json::Parse(text);
  EXPECT_THAT(upload.GetString("log"),
              testing::AllOf(HasSubstr("the last words"), HasSubstr("Registration Token")));
  EXPECT_EQ(upload["prefs"]["StartupComplete"], Json(1));
  // A private entry keeps its key and loses its value, so support can still see that it was set.
  EXPECT_EQ(upload["prefs"].GetString("OK"), "[Private Data]");
  // The log does mention the registration token, as checked above, but the token itself must not
  // be in the text.
  EXPECT_THAT(text, Not(testing::AnyOf(HasSubstr("hush-hush"), HasSubstr("sandbox-push-token"))));
}

TEST_F(Channels, TheMailOpensHoweverTheUploadEnds) {
  StartGame();
  // Declining the upload still opens the mail, with the refusal as its status.
  EXPECT_THAT(WriteToSupport("Close"), HasSubstr("Status: denied\n"));
  for (const auto& [fault, status] : {std::pair("refuse", "error"), std::pair("delay", "timeout")}) {
    StartGame();
    sandbox.Fault("cloud", fault, Json::Object({{"match", "upload"}, {"seconds", 25}}));
    EXPECT_THAT(WriteToSupport("Accept"), HasSubstr(Format("Status: {0}\n", status)));
  }
  // The one file left belongs to the delayed upload, whose answer is still on its way.
  EXPECT_EQ(UploadsOnDisk().size(), 1u);
  // The late answer finds its window gone, and still takes the file away.
  game->Tap("Close");
  EXPECT_TRUE(game->WaitUntil([&] { return UploadsOnDisk().empty(); }, 600));
  EXPECT_THAT(Windows(), IsEmpty());
}

using OfflineChannels = GameTest;

// Neither checking nor ready means that the check has ended in failure. Five frames must be enough
// for that, or the loading would wait on it.
TEST_F(OfflineChannels, TheCloudCheckHasFailedBeforeTheLoadingNeedsIt) {
  StartEngine();
  GetScene().LoadScreen(AppController::PRELOADER_SCENE_NAME);
  for (int frame = 0; frame < 5; ++frame) game->Step();
  EXPECT_FALSE(CloudServicesHelper::IsChecking());
  EXPECT_FALSE(CloudServicesHelper::IsReady());
}

TEST(AnalyticsTables, HaveTheirKeysIdsAndContentTypes) {
  const AnalyticsEvent event;
  EXPECT_EQ(event.ToDictionary().Size(), 47u);
  // The ending pins the order of the keys as well: app_locale comes last.
  EXPECT_THAT(event.ToJsonString(), testing::EndsWith(R"("app_locale":""})"));
  EXPECT_EQ(event.ToStringDictionary().At("event"), "");
  EXPECT_EQ(event.ToStringDictionary().At("level"), "0");
  const auto& ids = CustomAnalyticsWorker::EventIDs();
  // The set drops duplicates, so an id used twice would bring the count below 137.
  EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), 137u);

  const auto typeOf = FBAnalyticsController::GetInitiatedCheckoutType;
  EXPECT_EQ(typeOf(PurchaseType::Unlimited), InitiatedCheckoutType::Other);
  EXPECT_EQ(typeOf(PurchaseType::CoinsPack2), InitiatedCheckoutType::Bank);
  EXPECT_EQ(typeOf(PurchaseType::StarterPack), InitiatedCheckoutType::Offer);
}

}  // namespace

}  // namespace bw
