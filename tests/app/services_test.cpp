/*
 * Checks the game's services for sounds, reminders and the support window from outside: by the
 * sounds played, the notifications composed, the texts on screen and the answers given to a
 * callback. Each test starts the game first, because the services use its options, clock, scene
 * and virtual device. The sound and device tests also call Init before using the service. The
 * three fixture names are aliases of GameTest and only group the tests.
 */
#include <gmock/gmock.h>

#include <set>

#include "app/app_controller.h"
#include "app/notifications/notification_sender.h"
#include "app/sound/sound_manager.h"
#include "app/support/device_id_bridge.h"
#include "app/text/lang_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "engine/services.h"
#include "harness/controls.h"
#include "progress/user_data_holder.h"
#include "support/game_test.h"
#include "ui/windows/windows_controller.h"

namespace bw {
namespace {

using Sounds = GameTest;
using Notifications = GameTest;
using Support = GameTest;

TEST_F(Sounds, PlayOnlyInALevelAndWithTheOptionOn) {
  // Empties the list of sounds made during the start, so the later checks see only what this test
  // plays.
  StartGame().TakeSounds();
  SoundManager::Init(GetScene().Stage().AddChild("Source").AddComponent<AudioSource>());
  SoundManager::LoadBuiltInSounds();
  EXPECT_THROW(SoundManager::LoadSound({SoundType::Swap, "effects/bug"}), std::invalid_argument);

  // Sixty plays make it all but certain that each of the four clips is heard. With even odds, the
  // chance of missing one is below one in a million.
  for (int i = 0; i < 60; ++i) {
    SoundManager::PlayComboSound();
    game->Wait(0.1f);
  }
  const std::vector<std::string> played = game->TakeSounds();
  EXPECT_THAT(played, testing::Each(testing::ContainsRegex("line[1-4]")));
  EXPECT_EQ(std::set(played.begin(), played.end()).size(), 4u);

  UserDataHolder::Options().Sound = false;
  SoundManager::PlaySound(SoundType::Swap);
  SoundManager::PlayClip("effects/button");
  UserDataHolder::Options().Sound = true;
  // The option is on again here, so the silence of the last call comes from Clear alone.
  SoundManager::Clear();
  SoundManager::PlaySound(SoundType::Swap);
  EXPECT_THAT(game->TakeSounds(), testing::IsEmpty());
}

TEST_F(Notifications, RemindersFollowTheLivesAndAvoidTheNight) {
  constexpr int WEEK = 604800;
  options.now = DateTime(2027, 1, 4, 21, 45);
  StartGame();
  auto notices = NotificationSender::ComposeNotifications();
  ASSERT_EQ(notices.size(), 5u);
  EXPECT_EQ(notices[0].SpanSeconds, WEEK - 1);

  // Starting a battle adds a sixth reminder at the front, due in about 1800 seconds. The allowance
  // of 2 covers game time that passes in between.
  UserDataHolder::StartBattle();
  notices = NotificationSender::ComposeNotifications();
  ASSERT_EQ(notices.size(), 6u);
  EXPECT_NEAR(notices[0].SpanSeconds, 1800, 2);
  // From 21:45 the lives return at 22:15, which is night. Adding 43200 seconds, twelve hours,
  // moves the weekly reminders to 10:15 in the morning, and the last of them comes five weeks
  // after that.
  EXPECT_EQ(notices[5].SpanSeconds, notices[0].SpanSeconds + 43200 + 5 * WEEK);
  // The texts are compared exactly, down to the two spaces before "Message" when the flag is true
  // and the one when it is false.
  EXPECT_EQ(NotificationSender::DescribeNotification({"Lives are back", 1800}, true),
            "New notification. DateTime=2027.01.04 22:15:00  Message=Lives are back");
  EXPECT_EQ(NotificationSender::DescribeNotification({"Come back", WEEK}, false),
            "New notification. DateTime=2027.01.11 21:45:00 Message=Come back");
}

// Without a network's profile there is no id to show, so the window asks the player to sign in instead.
TEST_F(Support, TheWindowShowsAnIdOnlyForASignedInPlayer) {
  StartGame();
  WindowsController::GetInstance().ShowWindow(WindowType::TS);
  // Lets the window finish opening before its texts are collected.
  game->Settle();
  const std::vector<std::string> texts = VisibleTexts();
  EXPECT_THAT(texts, testing::Contains(LangManager::GetText(LangElement::login_to_social_network)));
  EXPECT_THAT(texts, testing::Not(testing::Contains(testing::HasSubstr("ID"))));
}

// Off Android the id is the device's own and comes before the call returns; on Android the phone answers on a
// later frame, and a bridge that was let go answers like one without a phone.
TEST_F(Support, TheDeviceIdAnswersByMessage) {
  for (const bool android : {false, true}) {
    SCOPED_TRACE(android ? "Android" : "desktop");
    options.settings.Set("application", Json::Object({{"platform", android ? "Android" : "Desktop"}}));
    StartGame();
    game->GetVirtualDevice().deviceId = "f00d";
    DeviceIdBridge& bridge = *AppController::GetInstance().IdBridge;
    bridge.Init();
    // The direct getter has an id only on Android; elsewhere it returns an empty text and the id
    // comes through the callback.
    EXPECT_EQ(bridge.GetDeviceId(), android ? "f00d" : "");
    std::vector<std::string> answers;
    bridge.Getidfv_gadid([&](const std::string& id) { answers.push_back(id); });
    // This is checked before any Step, so it separates the immediate answer from the one that
    // waits for a later frame.
    EXPECT_EQ(answers.size(), android ? 0u : 1u);
    game->Step();
    game->Step();
    EXPECT_EQ(answers, std::vector<std::string>{"f00d"});

    // An empty id is not passed on: the last answer is still the real one.
    bridge.GetIDCallback("");
    EXPECT_EQ(answers.back(), "f00d");
    bridge.Dispose();
    // After Dispose both platforms behave alike. The id getter is empty, and the callback is
    // answered at once with the device's own id, marked "now" to tell it from the earlier answer.
    EXPECT_EQ(bridge.GetAndroidID(), "");
    bridge.Getidfv_gadid([&](const std::string& id) { answers.push_back("now " + id); });
    EXPECT_EQ(answers.back(), "now f00d");
  }
}

}  // namespace
}  // namespace bw
