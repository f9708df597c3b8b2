/*
 * Gives the social tests a running game joined to the sandbox's networks, with helpers to sign in,
 * press controls, wait and read what was sent. Most waiting passes through Until, which runs the
 * game until a condition holds and throws when it does not. Tests for a single network use the
 * first fixture directly, and those repeated for each network use the parameterised one with the
 * shared list of networks.
 */
#pragma once

#include <gmock/gmock.h>

#include <set>

#include "app/app_controller.h"
#include "app/text/lang_manager.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/scene/scene.h"
#include "engine/services.h"
#include "harness/shortcuts.h"
#include "platform/key_value_store.h"
#include "progress/user_data_holder.h"
#include "server/connection/socket_worker.h"
#include "server/hub/social_worker.h"
#include "social/integration.h"
#include "support/sandbox_test.h"
#include "ui/windows/windows_controller.h"

namespace bw {

// The game with the real adapters, talking to the sandbox's networks. No token may ever reach the log.
class SocialTest : public SandboxTest {
 protected:
  using Network = SocialNetworkType;

  // Options take effect when the game starts, so a test that needs another language sets it before
  // Start. The Russian texts in the tests rely on this locale.
  SocialTest() {
    options.fps = 20;
    options.locale = "ru_RU";
  }

  static SocialWorker& Hub() { return *AppController::GetInstance().SocialWorker; }
  // The order counts: a window opened over another comes after it in the list.
  static std::vector<WindowType> Windows() { return WindowsController::GetInstance().OpenWindowTypes(); }
  static std::string ServiceOf(Network network) { return ToLower(NameOf(network)); }
  // Gives the key of the stored session: "FB" for Facebook and the plain name for the others. The
  // result is used as a C string, so the names must be null-terminated and outlive the call.
  static const char* KeyOf(Network network) {
    return network == Network::Facebook ? "FB" : NameOf(network).data();
  }

  // The sales ask for the server's time at the first tick, and the line takes one request at a time.
  void Start() {
    StartGame();
    Rest();
    // The first Rest clears the line after the launch, this wait lets the tick send its request,
    // and the second Rest waits for the answer.
    game->Wait(1.2f);
    Rest();
  }

  // Signs in through the hub, so no sign-in window has to be pressed through. Levels are skipped
  // first, so the player already has progress when the login begins.
  void StartOnMap(Network network, int levelsPassed = 3) {
    Start();
    SkipLevels(levelsPassed);
    ASSERT_TRUE(Await<LoginResponse>([&](auto answer) { Hub().Login(network, answer); }).IsSuccess());
    OpenScreen(*game, "map");
    Rest();
  }

  // Both conditions are needed: a sign-in may be waiting for its network while the line to the
  // server is idle.
  void Rest() {
    Until([] {
      return !Hub().IsProcessContinue(SocialProccesType::Login) && !Hub().SocketWorker->Connector->IsBusy();
    });
    game->Settle();
  }

  // Settling can wait out work that is still running, so use game->Tap to see a state that lasts
  // only until an answer comes.
  void Press(std::string_view control) {
    game->Tap(control);
    game->Settle();
  }

  // Throwing ends the whole test even from inside a helper, where a failed ASSERT would only leave
  // the helper.
  void Until(const std::function<bool()>& condition) {
    if (!game->WaitUntil(condition, 60))
      throw std::runtime_error("Waited in vain, seeing " + Join(game->Buttons(), " "));
  }

  bool Offers(const std::string& control) const { return std::ranges::count(game->Buttons(), control) > 0; }
  void PressWhenOffered(const std::string& control) {
    Until([&] { return Offers(control); });
    game->Settle();
    Press(control);
  }
  // The list must match completely and in order; an empty one waits until no window is open.
  void AwaitWindows(const std::vector<WindowType>& windows) {
    Until([&] { return Windows() == windows; });
    game->Settle();
  }

  bool ShowsSpinner() {
    const std::function<bool(const Node&)> spins = [&](const Node& node) {
      static const std::set<std::string> NAMES = {"Indicator", "Busy", "Progress", "Loading"};
      // An inactive node hides its whole subtree, so an active "Busy" below a closed panel does
      // not count.
      return node.IsActive() &&
             (NAMES.contains(node.Name()) ||
              std::ranges::any_of(node.Children(), [&](const auto& child) { return spins(*child); }));
    };
    return spins(GetScene().Stage());
  }

  // Starts an operation and expects that it answers once.
  template <class T, class Operation>
  T Await(Operation operation) {
    // The callback shares ownership of the list, so an answer that comes after this function has
    // returned still has somewhere to go.
    const auto answers = std::make_shared<std::vector<T>>();
    operation([answers](const T& answer) { answers->push_back(answer); });
    Until([&] { return !answers->empty(); });
    // A second, unwanted answer gets this long to show up before the count is checked.
    game->Wait(1);
    EXPECT_EQ(answers->size(), 1u);
    if constexpr (std::is_base_of_v<BaseResponse, T>) EXPECT_FALSE(Contains(answers->front().Text, "token-"));
    return answers->front();
  }

  // On the network alone, without the game server.
  LoginResponse Login(Network network) {
    return Await<LoginResponse>([&](auto answer) { Integration::Login({network}, answer); });
  }

  void Replace(Network network, std::string_view match, std::string_view body) {
    sandbox.Fault(ServiceOf(network), "replace", Json::Object({{"match", match}, {"body", body}}));
  }
  std::vector<Json> Sent(Network network) {
    return sandbox.Control(ServiceOf(network), "sent").GetArray("sent");
  }

 private:
  // Lives as long as the fixture, so every start of the game within a test is watched.
  LogListener _tokenWatch{
      [](LogType, std::string_view line) { EXPECT_FALSE(Contains(line, "token-")) << line; }};
};

class EveryNetworkTest : public SocialTest, public testing::WithParamInterface<SocialNetworkType> {
 protected:
  const Network network = GetParam();
};

inline const auto NETWORKS =
    testing::Values(SocialNetworkType::Facebook, SocialNetworkType::VK, SocialNetworkType::OK);

// Becomes part of the test's name, so it must be unique for each network.
inline std::string NameOfNetwork(const testing::TestParamInfo<SocialNetworkType>& info) {
  return std::string(NameOf(info.param));
}

}  // namespace bw
