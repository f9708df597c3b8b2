/*
 * Checks the game's server connection at two levels. WireTest opens a bare listening socket and
 * compares requests byte for byte, while ConnectionTest and FaultTest talk to the sandbox server,
 * which can delay, cut or refuse replies. Requests go out through SocketWorker one at a time, so a
 * test has to wait for the answer or the hang-up before it sends the next. The waiting runs the
 * game's own loop, since client and test share it.
 */
#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/scene/scene.h"
#include "level_data/download/remote_seasons_loader.h"
#include "server/messages/authentication_message.h"
#include "server/online_test.h"

namespace bw {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// A bare port, for seeing requests exactly as they leave.
class WireTest : public GameTest {
 protected:
  WireTest() {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // Port 0 lets the system pick a free one, and getsockname tells which. A failing call returns
    // -1, which makes the joined value non-zero.
    EXPECT_EQ(bind(_listener, generic, size) | listen(_listener, 4) | getsockname(_listener, generic, &size),
              0);
    // The address must be in the settings before the engine starts and the worker is created.
    options.settings.Set("server", Json::Object({{"host", "127.0.0.1"}, {"port", ntohs(address.sin_port)}}));
    StartEngine();
    Node& node = GetScene().Stage().AddChild("Server");
    server = &node.AddComponent<SocketWorker>();
    server->Connector = &node.AddComponent<SocketConnector>();
  }
  ~WireTest() override { close(_listener); }

  int Accept() {
    int connection = -1;
    // The listener doesn't block, so accept gives -1 until the client has connected, and the game
    // keeps stepping in between.
    EXPECT_TRUE(game->WaitUntil([&] { return (connection = accept(_listener, nullptr, nullptr)) >= 0; }));
    return connection;
  }

  // Takes what was sent, and hangs up.
  std::string Sent() {
    const int connection = Accept();
    char bytes[2048];
    ssize_t count = 0;
    EXPECT_TRUE(
        game->WaitUntil([&] { return (count = recv(connection, bytes, sizeof bytes, MSG_DONTWAIT)) > 0; }));
    close(connection);
    // The client has to notice the hang-up first, or the next request would be refused as a second
    // one.
    EXPECT_TRUE(game->WaitUntil([&] { return !server->Connector->IsBusy(); }));
    return {bytes, static_cast<size_t>(std::max<ssize_t>(count, 0))};
  }

  SocketWorker* server = nullptr;

 private:
  // Opened by the member initializer, so it is ready when the constructor's body binds it.
  int _listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
};

TEST_F(WireTest, SmallRequestsByteForByte) {
  const auto ignore = [](const std::string&) {};
  server->GetTop100(ignore);
  // A frame is a four-byte length, high byte first, then the JSON: 0x39 is 57 bytes. The s suffix
  // keeps the leading zero bytes, at which a plain C string would end.
  EXPECT_EQ(Sent(), "\0\0\0\x39"s + R"({"method":"statistics/get_top","requestId":0,"params":{}})");
  server->GetFriendsTop(ignore);
  EXPECT_EQ(Sent(), "\0\0\0\x41"s + R"({"method":"statistics/get_friends_top","requestId":0,"params":{}})");
  server->GetRemoteSeasons(1798243200000, ignore);
  EXPECT_EQ(Sent(),
            "\0\0\0\x4a"s + R"({"method":"seasons/all","requestId":0,"params":{"lastSync":1798243200000}})");
  server->GetFriendScore(FriendsServerMessage({.level = 19, .season = 3}).ToJsonString(), ignore);
  EXPECT_EQ(
      Sent(),
      "\0\0\0\x5b"s +
          R"({"method":"friends/get_best_friends_mobile","requestId":0,"params":{"level":19,"season":3}})");
  server->GetRealTime(RealTimeMessage({.uid = "ab"}).ToJsonString(), ignore);
  EXPECT_EQ(Sent(), "\0\0\0\x4d"s +
                        R"({"method":"authentication/getServerTime","requestId":0,"params":{"uid":"ab"}})");
  server->GetSalesSchedule(SalesScheduleMessage({"1.13.0", "4"}).ToJsonString(), ignore);
  EXPECT_EQ(
      Sent(),
      "\0\0\0\x6e"s +
          R"({"method":"authentication/getMobileActions","requestId":0,"params":{"app_version":"1.13.0","doc_version":"4"}})");
}

TEST_F(WireTest, SyncRequestByteForByte) {
  UserDataHolder::LoadUserData();
  auto& seasons = UserDataHolder::Data().Seasons;
  seasons[0].Levels[0] = {.Score = 1200, .Stars = 3};
  // A result with 0 stars is sent as -1 stars, so that level 19 still counts as played.
  seasons[2].Levels[19] = {.Score = 50, .Stars = 0};
  // An open season is sent as the last level of the season before it: 1 and 2 become level 19 of
  // "0" and "1". Season 0 has none before it and is left out.
  seasons[1].IsOpened = seasons[2].IsOpened = true;
  // Bags are numbered from 1 on the wire, so index 1 goes out as "2", while the season keeps its
  // index.
  seasons[1].OpenedBags[1] = true;
  AuthenticationMessage message;
  message.params = {"Ёж", "O\"Neil\n", "7", "android", "vk_mobile", {"101", "102"}};
  // Adds the progress to the message and leaves the account fields set above as they are.
  UserDataHolder::PrepareMessage(message);

  server->Sync(message, [](const std::string&) {});
  EXPECT_EQ(Sent(),
            "\0\0\x01\xdc"s +
                R"({"method":"authentication/start","requestId":0,"params":{"age":0,"app_version":0,)"
                R"("auth_key":null,"auth_params":null,"first_name":"\u0401\u0436","friends":["101","102"],)"
                R"("last_name":"O\"Neil\n","ppid":"7","mobile_platform":"android","session":null,)"
                R"("session_refferer":null,"sex":0,"type":"vk_mobile","levels_complete":{"0":{"0":)"
                R"({"score":1200,"stars":3}},"2":{"19":{"score":50,"stars":-1}}},"unlocked_levels":)"
                R"({"0":{"19":true},"1":{"19":true}},"opened_bags_nerf":{"1":{"2":true}}}})");
}

TEST_F(WireTest, ASlowSeasonDownloadMayTakeItsTime) {
  const std::string part(1 << 15, ' ');
  // The length 0x00020000 is 131072, exactly the four parts of 32768 bytes.
  const std::string frame = "\0\x02\0\0"s + part + part + part + part;
  RemoteSeasonsLoader loader(*server);
  std::vector<float> progress;
  loader.LoadSeasonsFromServer([&](float share) { progress.push_back(share); }, nullptr);
  const int connection = Accept();
  constexpr size_t BYTES_A_SECOND = 6000;
  // 131076 bytes at 6000 a second take 22 rounds, well past the 15 seconds after which a silent
  // server is given up. Bytes that keep coming must hold that limit off.
  for (size_t sent = 0; sent < frame.size(); sent += BYTES_A_SECOND) {
    // Without MSG_NOSIGNAL, a client that had hung up would end the whole test run with SIGPIPE.
    send(connection, frame.data() + sent, std::min(BYTES_A_SECOND, frame.size() - sent), MSG_NOSIGNAL);
    game->Wait(1);
  }
  close(connection);
  EXPECT_THAT(progress, ElementsAre(0)) << "a reply is read from 0 on; giving up reports 1";
}

// Offers two kinds of question: AskTop is answered without signing in, AskScores needs a session.
class ConnectionTest : public OnlineTest {
 protected:
  std::string AskTop() {
    return Await<std::string>([](auto answer) { Server().GetTop100(answer); });
  }
  std::string AskScores() {
    return Await<std::string>(
        [](auto answer) { Server().GetFriendScore(FriendsServerMessage().ToJsonString(), answer); });
  }
};

TEST_F(ConnectionTest, WithoutAHostARequestFailsOnTheNextFrame) {
  options.configFile.clear();
  Start();
  std::string reply;
  Server().GetTop100([&](const std::string& text) { reply = text; });
  // The failure comes a frame later and not from inside the call, so callers may finish their own
  // set-up first.
  EXPECT_EQ(reply, "");
  game->Step();
  EXPECT_EQ(reply, "no connection");
}

TEST_F(ConnectionTest, ARefusedRequestLeavesTheFirstOneAlone) {
  Start();
  SignIn();
  // Drops the methods recorded during sign-in, so the last check sees just this test's requests.
  TakeMethods();
  std::vector<std::string> replies;
  const auto note = [&](const std::string& text) { replies.push_back(text); };
  Server().GetTop100(note);
  Server().GetTop100([&](const std::string& text) { note("second: " + text); });
  Server().Sync({}, note);
  Server().GetFriendScore("{}", note);
  AwaitServer();
  // The three refusals are answered before the first request's reply arrives, and they never reach
  // the server.
  EXPECT_THAT(replies,
              ElementsAre("second: anoter request", "anoter request", "anoter request", HasSubstr("Ingrid")));
  EXPECT_THAT(TakeMethods(), ElementsAre("statistics/get_top"));
}

TEST_F(ConnectionTest, OddFramesNeverSpoilTheNextReply) {
  Start();
  // The frames are an empty reply, four bytes of UTF-8, two replies in one go, of which the first
  // counts, and a length of 0x7f000000, about two billion, which is turned down.
  const std::pair<std::string, std::string> cases[] = {{"\0\0\0\0"s, ""},
                                                       {"\0\0\0\x04Ёж"s, "Ёж"},
                                                       {"\0\0\0\x02{}\0\0\0\x02[]"s, "{}"},
                                                       {"\x7f\0\0\0{}"s, "no connection"}};
  for (const auto& [frame, reply] : cases) {
    sandbox.Fault("server", "raw", Json::Object({{"body", frame}}));
    EXPECT_EQ(AskTop(), reply);
    EXPECT_THAT(AskTop(), HasSubstr("Ingrid"));
  }
}

TEST_F(ConnectionTest, ALateReplyDoesNotAnswerTheNextRequest) {
  Start();
  sandbox.Fault("server", "delay");
  const double start = Time::SinceStart();
  EXPECT_EQ(AskTop(), "no connection");
  EXPECT_NEAR(Time::SinceStart() - start, 15, 0.6);
  // The delayed reply would hold "Ingrid"; this answer belongs to the scores request, sent without
  // a session.
  EXPECT_THAT(AskScores(), HasSubstr("not authenticated"));

  const auto records = sandbox.Records("server");
  // The request after a timeout uses a new connection, so the old reply has no way to reach it.
  EXPECT_NE(records.back()["connection"], records[records.size() - 2]["connection"]);
}

TEST_F(ConnectionTest, ALostSessionIsRenewedOnce) {
  Start();
  SignIn();
  TakeMethods();
  SignIn();
  // With a session at hand, signing in again only syncs.
  EXPECT_THAT(TakeMethods(), ElementsAre("player/sync"));

  sandbox.Fault("server", "refuse");
  EXPECT_TRUE(SignIn().IsSuccess());
  EXPECT_THAT(TakeMethods(), ElementsAre("player/sync", "authentication/start"));

  sandbox.Fault("server", "drop");
  EXPECT_THAT(AskScores(), HasSubstr("9200"));
  // The lost request is repeated after the new sign-in, so the caller sees just the final scores.
  EXPECT_THAT(TakeMethods(),
              ElementsAre(HasSubstr("friends/"), "authentication/start", HasSubstr("friends/")));

  // A count of -1 keeps the fault going, so the renewal is refused too. The caller then gets the
  // refusal, and no third request follows.
  sandbox.Fault("server", "refuse", Json::Object({{"count", -1}}));
  EXPECT_THAT(AskScores(), HasSubstr("refused"));
  EXPECT_THAT(TakeMethods(), ElementsAre(HasSubstr("friends/"), "authentication/start"));
}

struct FaultCase {
  const char* kind;
  double seconds;
};

class FaultTest : public ConnectionTest, public testing::WithParamInterface<FaultCase> {};

TEST_P(FaultTest, LoadingGoesOnAndNothingIsLost) {
  Start();
  LevelOf(0, 0) = {.Score = 4000, .Stars = 2};
  SignIn();

  const auto [kind, seconds] = GetParam();
  // Only requests matching "seasons" are hit, so the sign-in above and the question at the end are
  // answered normally.
  sandbox.Fault("server", kind, Json::Object({{"match", "seasons"}, {"seconds", seconds}}));
  StartEngine().Launch();
  ASSERT_TRUE(game->WaitUntil([] { return AppController::HasInstance() && Server().Connector->IsBusy(); }));
  // The limit is just above the 15 seconds of a timeout, so loading may wait for one timeout but
  // not for two.
  EXPECT_TRUE(game->WaitUntil(UserDataHolder::IsLoaded, 15.2f));
  game->Settle();

  EXPECT_EQ(LevelOf(0, 0).Score, 4000);
  EXPECT_EQ(Hub().GetCurrentType(), Network::Facebook);
  EXPECT_EQ(Hub().AppFriends().size(), 4u);
  AwaitFirstTick();
  EXPECT_THAT(AskTop(), HasSubstr("Ingrid"));
}

// The delay of 60 seconds can only end by timeout. The two drips differ in pace: one is quick, the
// other sends slowly.
INSTANTIATE_TEST_SUITE_P(Faults, FaultTest,
                         testing::Values(FaultCase{"delay", 60}, FaultCase{"refuse", 0},
                                         FaultCase{"truncate", 0}, FaultCase{"drip", 0.001},
                                         FaultCase{"drip", 1}, FaultCase{"drop", 0}));

}  // namespace
}  // namespace bw
