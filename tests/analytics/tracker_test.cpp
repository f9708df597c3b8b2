/*
 * Checks the event tracker in two settings. TrackerStore works offline on the stored preferences,
 * the event queue and the temporary cache, and restarts the engine to prove that values come back
 * from disk. TrackerOnline adds the EventTracker component and a sandbox collector, whose records
 * show what was sent, in which packets and how often. The rule behind most of the tests is that an
 * event is delivered once: a failed post goes to the queue, and the queue is emptied in packages.
 */
#include <gmock/gmock.h>

#include <numeric>
#include <thread>

#include "analytics/tracker/cached_player_prefs.h"
#include "analytics/tracker/event_tracker.h"
#include "analytics/tracker/tmp_cache.h"
#include "analytics/tracker/url_helpers.h"
#include "base/cipher.h"
#include "base/text.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/services.h"
#include "platform/files.h"
#include "progress/user_data_holder.h"
#include "support/sandbox_test.h"

namespace bw::MobileEventTracker {
namespace {

using Prefs = CachedPlayerPrefs;
using testing::ElementsAre;

// Counts from 0, so Numbers(3) is 0, 1, 2. It serves both as a loop range and as the list of
// expected ids.
std::vector<int> Numbers(int count) {
  std::vector<int> numbers(count);
  std::iota(numbers.begin(), numbers.end(), 0);
  return numbers;
}

Json EventOf(int id) {
  return Json::Object({{"id", id}});
}

class TrackerStore : public GameTest {
 protected:
  TrackerStore() { StartEngine(); }

  std::string PlainFile() const { return Files::Join(options.dataFolder, "PlayerPrefs.txt"); }
  std::string SecureFile() const { return Files::Join(options.dataFolder, "AdvancedPlayerPrefs.txt"); }

  // Sends packages as the worker would until the queue is empty.
  std::vector<int> Drain() {
    std::vector<int> ids;
    // The limit on rounds makes a queue that never empties fail the comparison instead of hanging
    // the test.
    for (int round = 0; round < 1000 && EventStorage::TotalEventsCount() > 0; ++round) {
      for (const Json& event : storage.Get()) ids.push_back(event.GetInt("id"));
      storage.Delete();
    }
    return ids;
  }

  EventStorage storage;
};

TEST_F(TrackerStore, KeepsEveryKindOfValueInPlainAndInSecureMode) {
  // The text holds the file's own separators and escapes, a non-ASCII letter and a backslash at
  // the very end, where it could swallow the separator that follows.
  const std::string awkward = "a ; b : c \\; \\\\: ё\\";
  // The plain pass runs first, so the secure pass also has to replace an existing plain file.
  for (const bool secure : {false, true}) {
    Prefs::EnableEncryption(secure);
    Prefs::SetString(awkward, awkward);
    Prefs::SetString("empty", "");
    Prefs::SetLong("long", 1LL << 40);
    Prefs::SetFloat("float", 0.1f);
    Prefs::SetBool("bool", true);
    // Reading a missing key with a default stores the default: after the restart the same key
    // gives 5 without one.
    EXPECT_EQ(Prefs::GetInt("int", 5), 5);
    Prefs::Flush();
    EXPECT_EQ(Files::Exists(PlainFile()), !secure);

    // A new engine forgets what was in memory, so the reads below come from the file.
    StartEngine();
    EXPECT_EQ(Prefs::WasReadPlayerPrefsFileEncrypted(), secure);
    EXPECT_EQ(Prefs::GetString(awkward), awkward);
    EXPECT_EQ(Prefs::GetString("empty"), "");
    EXPECT_EQ(Prefs::GetLong("long"), 1LL << 40);
    EXPECT_EQ(Prefs::GetFloat("float"), 0.1f);
    EXPECT_TRUE(Prefs::GetBool("bool"));
    EXPECT_EQ(Prefs::GetInt("int"), 5);
  }
  Prefs::DeleteKey("int");
  Prefs::Flush();
  StartEngine();
  EXPECT_FALSE(Prefs::HasKey("int"));
}

TEST_F(TrackerStore, SecureFileIsWhatOpensslWrites) {
  Prefs::EnableEncryption(true);
  Prefs::SetInt("count", 3);
  Prefs::Flush();
  // printf 'count : 3 : Int32' | openssl des-cbc -provider legacy -a -K $key -iv $key, with "Brmb0123" as
  // key.
  EXPECT_EQ(Files::Read(SecureFile()), "zuZBDZQap/aswwO7vjrjV6H8J8lm5oLJ");
}

TEST_F(TrackerStore, MalformedFileIsDroppedAndFlagged) {
  // In turn: an entry without a type, a value that is no number, and a key that occurs twice.
  for (const char* text : {"a : 1", "a : x : Int32", "a : 1 : Int32 ; a : 2 : Int32"}) {
    StartEngine();
    // The file is written before the first read of a preference, because that read is what loads
    // it.
    ASSERT_TRUE(Files::Write(PlainFile(), text));
    EXPECT_FALSE(Prefs::HasKey("a")) << text;
    EXPECT_FALSE(Files::Exists(PlainFile()));
    EXPECT_TRUE(UserDataHolder::Session().playerPrefsFailure);
  }
  StartEngine();
  // A line break at the end is not damage and must not cost the user the file.
  ASSERT_TRUE(Files::Write(PlainFile(), "a : 1 : Int32\r\n"));
  EXPECT_EQ(Prefs::GetInt("a"), 1);
}

TEST_F(TrackerStore, QueueGetsPastHolesAndBadEntries) {
  for (const int id : Numbers(16)) storage.Add(EventOf(id));
  // The keys start at 0 like the ids, so 0, 13, 14 and 15 remain. The hole of twelve is longer
  // than a package of ten, and entry 14 is then broken, which leaves 0, 13 and 15.
  for (int number = 1; number <= 12; ++number) storage.Delete(number);
  Prefs::SetString("event_14", "{broken");
  EXPECT_THAT(Drain(), ElementsAre(0, 13, 15));
  // Numbering starts again at 0 once the queue has been emptied.
  EXPECT_EQ(storage.Add(EventOf(0)), 0);
}

TEST_F(TrackerStore, NoEventIsLostOrDoubledWhenPostsEndDuringFlushes) {
  constexpr int THREADS = 4;
  constexpr int EACH = 100;
  PackageSender sender(storage);
  // The table's first use belongs to the main thread.
  Prefs::Flush();
  std::vector<std::jthread> posts;
  for (const int thread : Numbers(THREADS)) {
    posts.emplace_back([&sender, thread] {
      for (const int step : Numbers(EACH)) {
        // Ids do not overlap between threads: thread 2 at step 5 gives 2 * 100 + 5 = 205.
        const Json event = EventOf(thread * EACH + step);
        const int key = sender.SaveTmp(event);
        std::this_thread::yield();
        // Even steps fail and odd ones succeed. As EACH is even, an id is even exactly when its
        // step is, so the 200 even ids must end up in the queue.
        sender.Done({.response = step % 2 == 0 ? "timeout" : "ok"}, key, event);
      }
    });
  }
  for (int flush = 0; flush < 200; ++flush) {
    TmpCache::Flush();
    std::this_thread::yield();
  }
  // Destroying the threads joins them, so no post is still under way when the queue is read.
  posts.clear();

  std::vector<int> failed = Numbers(THREADS * EACH);
  std::erase_if(failed, [](int id) { return id % 2 != 0; });
  // The order in which the threads fail is not fixed, so only the set of ids counts, with no id
  // twice.
  EXPECT_THAT(Drain(), testing::UnorderedElementsAreArray(failed));
}

TEST(TrackerForms, EncodeNestedValues) {
  // Nested keys go in escaped brackets, a space becomes %20 and not a plus sign, the letter ё its
  // two UTF-8 bytes, and an empty list stays as a key without a value.
  EXPECT_EQ(
      UrlHelpers::ToQueryString(Json::Parse(R"({"a": 1, "b": {"c": 2}, "d": ["x"], "e": "ё *~", "f": []})")),
      "a=1&b%5Bc%5D=2&d%5B0%5D=x&e=%D1%91%20%2A~&f=");
}

// Runs the tracker against the sandbox collector.
class TrackerOnline : public SandboxTest {
 protected:
  TrackerOnline() {
    const Json addresses = sandbox.Control("collector", "addresses");
    configuration = {.AppName = "farm",
                     .ModuleVersion = "1",
                     .SessionDuration = 60,
                     .IsAutoSessionCounter = true,
                     .PacketUrl = addresses.GetString("packet"),
                     .SingleUrl = addresses.GetString("single")};
    options.fps = 10;
  }

  void Start() {
    StartEngine();
    // The tracker gets a copy, so a test must change the configuration before Start.
    GetScene().Stage().AddChild("Tracker").AddComponent<EventTracker>().SetConfiguration(
        std::make_shared<Configuration>(configuration));
  }
  static void Send(int id) { EventTracker::Instance().Send(EventOf(id).Dump()); }
  void AwaitPosts() {
    ASSERT_TRUE(game->WaitUntil([] { return !GetNetwork().Busy(); }));
    // One more step lets the tracker handle the answer that has just come in.
    game->Step();
  }
  void AwaitEmptyQueue() {
    ASSERT_TRUE(game->WaitUntil([] { return EventStorage::TotalEventsCount() == 0; }));
  }
  std::vector<int> Collected(std::string_view field = "id") const {
    const Json reply = sandbox.Control("collector", "events");
    std::vector<int> values;
    for (const Json& event : reply.GetArray("events")) values.push_back(event.GetInt(field));
    return values;
  }

  Configuration configuration;
};

TEST_F(TrackerOnline, OfflineEventsSurviveARestartAndLeaveInPackets) {
  Start();
  GetNetwork().OverrideReachable(false);
  for (const int id : Numbers(25)) Send(id);
  // The wait ages the queued events, which the check of "_backtime" below relies on.
  game->Wait(15);
  Start();
  sandbox.Fault("collector", "replace", Json::Object({{"body", "timeout"}}));
  AwaitEmptyQueue();
  EXPECT_GE(Time::SinceStart(), 40);
  EXPECT_EQ(Collected(), Numbers(25));

  std::vector<size_t> sizes;
  for (const Json& post : sandbox.Records("collector")) {
    const Json packet = Json::Parse(post["params"].GetString("packet"));
    sizes.push_back(packet.Size());
    // Fields common to the events travel once, in "base", and are not repeated in the packet.
    EXPECT_EQ(Json::Parse(post["params"].GetString("base")).GetString("app"), "farm");
    EXPECT_FALSE(packet.Items().front().Has("app"));
    EXPECT_GE(packet.Items().front().GetInt("_backtime"), 10);
  }
  // 25 events take four posts: the first ten are answered with "timeout" and go again, followed by
  // ten and five.
  EXPECT_THAT(sizes, ElementsAre(10, 10, 10, 5));
}

TEST_F(TrackerOnline, ALongPauseStartsANewSession) {
  // The collector is read straight after the sends below, with no wait for posts to finish.
  configuration.UseSyncWebRequests = true;
  Start();
  // With a session of 60 seconds, a pause of exactly 60 stays in session 1 and one of 61 starts
  // session 2.
  for (const int pause : {0, 60, 61}) {
    game->WallClock().Advance(TimeSpan::FromSeconds(pause));
    Send(0);
  }
  EventTracker::Instance().Send(R"({"session_count": 9})");
  EventTracker::Instance().Send(R"({"app": "crosspromo"})");
  EventTracker::Instance().Send("{broken");
  ExpectError("");
  // A count set by the caller is kept, and the event of another app gets none, which reads as 0.
  // The broken text is not sent, so six calls make five events.
  EXPECT_THAT(Collected("session_count"), ElementsAre(1, 1, 2, 9, 0));
}

TEST_F(TrackerOnline, APostThatOutlastsAPauseArrivesOnce) {
  Start();
  Send(0);
  // The flush comes while the post may still be under way, so the event is in the cache and on the
  // wire at once; it must not be sent a second time from the cache.
  TmpCache::Flush();
  AwaitPosts();
  sandbox.Fault("collector", "refuse");
  Send(1);
  TmpCache::Flush();
  AwaitPosts();
  AwaitEmptyQueue();
  EXPECT_THAT(Collected(), ElementsAre(0, 1));
}

TEST_F(TrackerOnline, ASilentCollectorTimesOutAndTheEventIsQueued) {
  configuration.WebRequestTimeout = 200;
  // A collector that answers at a trickle is as late as one that says nothing.
  for (const char* fault : {"drip", "delay"}) {
    SCOPED_TRACE(fault);
    // Clears the fault of the pass before, which would otherwise still act on this one.
    sandbox.Control("collector", "heal");
    const double seconds = fault == std::string_view("drip") ? 0.3 : 60;
    sandbox.Fault("collector", fault, Json::Object({{"seconds", seconds}, {"count", -1}}));
    Start();
    const int queued = EventStorage::TotalEventsCount();
    Send(0);
    AwaitPosts();
    // The event of the first pass may still be queued, so the count is compared with the one
    // before the send.
    EXPECT_EQ(EventStorage::TotalEventsCount(), queued + 1);
  }
}

}  // namespace
}  // namespace bw::MobileEventTracker
