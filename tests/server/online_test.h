/*
 * Lets a test play the game against a sandbox server and a scripted social network. The fixture
 * starts the game, installs the adapter for two networks and waits until the server connection is
 * idle. The adapter then answers from one shared FarNetwork, which the test edits to choose
 * replies, delays and failures. Requests are noted in the same record, so a test can check their
 * order as well as the result. Options have to be in place before Start, while sign-ins come after
 * it.
 */
#pragma once

#include <gmock/gmock.h>

#include "app/app_controller.h"
#include "engine/services.h"
#include "platform/network.h"
#include "progress/user_data.h"
#include "progress/user_data_holder.h"
#include "server/connection/socket_worker.h"
#include "server/hub/social_worker.h"
#include "social/integration.h"
#include "support/sandbox_test.h"

namespace bw {

// What the far side of the social networks will say.
struct FarNetwork {
  std::string userId = "7";
  std::vector<std::string> appFriends = {"101", "102", "103", "104"};
  std::vector<std::string> allFriends = {"101", "900"};
  int loginCode = BaseResponse::CODE_SUCCESS;
  int friendsCode = BaseResponse::CODE_SUCCESS;
  float answerSeconds = 0.05f;
  // Kept apart from answerSeconds so that a sign-out can be made slower than the sign-in that
  // follows it.
  float logoutSeconds = 0.05f;
  // Requests are noted when they are made, but a sign-out when it completes, so the place of
  // "logged out" shows what waited for it.
  std::vector<std::string> calls;
};

// Stands for a social network, answering a moment later with what FarNetwork holds.
class ScriptedAdapter : public BaseSocialAdapter {
 public:
  using BaseSocialAdapter::CreateWebView;
  using BaseSocialAdapter::GetBaseResponeFromHttp;
  using BaseSocialAdapter::ResetCookes;
  using BaseSocialAdapter::StartWebRequest;

  static FarNetwork& Far() { return GameLocal<FarNetwork>(); }

  static SocialProfile Profile(const std::string& id) {
    static const std::map<std::string, std::string> NAMES = {
        {"7", "Robin"}, {"101", "Hazel"}, {"102", "Олег"}, {"103", "Maximiliana-Rose"}, {"104", "Tom"}};
    const std::string name = NAMES.contains(id) ? NAMES.at(id) : "Ёж";
    return {.Uid = id, .Name = name + " Fairweather", .FirstName = name, .LastName = "Fairweather"};
  }

  void Init(const SocialNetworkAppData& data, float timeout) override {
    BaseSocialAdapter::Init(data, timeout);
    _type = data.Type;
  }

  void Login(LoginCallback callback) override {
    Later("login", [=, this] {
      // Read when the answer is due, not when it was asked for, so a change to Far() in the
      // meantime still counts.
      _isLogined = Far().loginCode == BaseResponse::CODE_SUCCESS;
      if (_isLogined) _userProfile = Profile(Far().userId);
      callback({{Far().loginCode, "said"}, Far().userId, "secret-token", _type});
    });
  }

  void Logout(ResponseCallback callback) override {
    After(Far().logoutSeconds, [=, this] {
      _isLogined = false;
      Far().calls.push_back("logged out");
      callback({BaseResponse::CODE_SUCCESS});
    });
  }

  void GetFriends(GetFriendsOptions options, FriendsCallback callback) override {
    // Built at once, unlike the login answer: later changes to Far() do not reach a reply already
    // on its way.
    FriendsListResponse response{{Far().friendsCode, "said"}};
    for (const auto& id : options.InApp ? Far().appFriends : Far().allFriends)
      response.FriendsList.push_back(Profile(id));
    Later("friends", [=] { callback(response); });
  }

  void CheckToken(const std::string&, const std::string&, ResponseCallback callback) override {
    Agree("token", callback);
  }
  void PostWall(const PostWallData&, ResponseCallback callback) override { Agree("post", callback); }
  void Invite(const InviteData&, ResponseCallback callback) override { Agree("invite", callback); }
  void FriendsRequest(const InviteData&, ResponseCallback callback) override { Agree("request", callback); }
  void GetUserProfile(GetProfileOptions, ProfileCallback callback) override { callback({{}, _userProfile}); }
  void ClearLoginData() override { Far().calls.push_back("cleared"); }

 private:
  void Later(const std::string& call, Action answer) {
    Far().calls.push_back(call);
    After(Far().answerSeconds, std::move(answer));
  }

  void Agree(const std::string& call, const ResponseCallback& callback) {
    // Captured by value, since the referenced callback may be gone by the time the answer is
    // given.
    Later(call, [callback] { callback({BaseResponse::CODE_SUCCESS}); });
  }

  SocialNetworkType _type = SocialNetworkType::None;
};

// The game in its menu, with the sandbox for a server and scripted Facebook and OK networks.
class OnlineTest : public SandboxTest {
 protected:
  using Network = SocialNetworkType;

  OnlineTest() {
    options.fps = 20;
    options.settings =
        Json::Parse(R"({"social": {"facebook": {"appId": "1"}, "ok": {"appId": "2"}, "vk": {"appId": ""}}})");
  }

  // A test may call this again to restart the game; with the same data folder, the new run finds
  // the progress that the earlier one saved.
  void Start() {
    StartGame();
    for (const Network network : {Network::Facebook, Network::OK})
      Integration::SetAdapterClass<ScriptedAdapter>(network);
    AwaitFirstTick();
  }

  // The sales ask for the server's time at the first tick, and the line takes one request at a time.
  void AwaitFirstTick() {
    AwaitServer();
    // Gives the first tick time to come; the second AwaitServer then sees out the request it made.
    game->Wait(1.2f);
    AwaitServer();
  }

  static SocialWorker& Hub() { return *AppController::GetInstance().SocialWorker; }
  static SocketWorker& Server() { return *Hub().SocketWorker; }
  static FarNetwork& Far() { return ScriptedAdapter::Far(); }
  static PlayerData::Level& LevelOf(size_t season, size_t level) {
    return UserDataHolder::Data().Seasons[season].Levels[level];
  }

  void AwaitServer() {
    ASSERT_TRUE(game->WaitUntil([] { return !Server().Connector->IsBusy(); }));
  }

  // Starts an operation and expects that it answers once.
  template <class T, class Operation>
  T Await(Operation operation) {
    // Shared with the callback, so an answer that comes after this method has returned still has a
    // list to go to.
    const auto answers = std::make_shared<std::vector<T>>();
    operation([answers](const T& answer) { answers->push_back(answer); });
    EXPECT_TRUE(game->WaitUntil([&] { return !answers->empty(); }));
    AwaitServer();
    // A second answer would come too late for the first wait; the pause lets it arrive and fail
    // the count below.
    game->Wait(0.2f);
    EXPECT_EQ(answers->size(), 1u);
    return answers->at(0);
  }

  LoginResponse SignIn(Network network = Network::Facebook) {
    return Await<LoginResponse>([&](auto answer) { Hub().Login(network, answer); });
  }

  // The methods that the server has been asked since the last call.
  std::vector<std::string> TakeMethods() {
    std::vector<std::string> methods;
    for (const Json& record : sandbox.Records("server")) methods.push_back(record.GetString("method"));
    sandbox.Control("server", "forget");
    return methods;
  }

  // The body goes out as raw text, so a test can also send what is not valid JSON.
  void Replace(std::string_view match, std::string_view body) {
    sandbox.Fault("server", "replace", Json::Object({{"match", match}, {"body", body}}));
  }
};

}  // namespace bw
