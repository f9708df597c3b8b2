#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <optional>

#include "base/random.h"
#include "base/text.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/services.h"
#include "engine/widgets/text_input.h"
#include "field/field_controller.h"
#include "harness/bot/autoplay.h"
#include "harness/bot/bot.h"
#include "harness/controls.h"
#include "harness/level_control.h"
#include "harness/shortcuts.h"
#include "platform/network.h"
#include "support/game_test.h"
#include "support/sandbox_process.h"
#include "ui/windows/windows_controller.h"

namespace bw {
namespace {

constexpr int MOST_TAPS_TO_THE_MAP = 40;
// How many of its own actions the monkey takes between two walks back to the map.
constexpr int ACTIONS_BETWEEN_WALKS = 150;
constexpr int ACTIONS_KEPT = 40;
constexpr size_t FAULTS_KEPT = 12;
constexpr double DELAY_SECONDS = 0.3;

const char* const SERVICES[] = {"server",    "sales", "events",    "content", "cloud", "analytics",
                                "collector", "ads",   "appevents", "store",   "games", "device"};
const char* const FAULTS[] = {"delay", "refuse", "truncate", "drip", "drop"};
const char* const KEYS[] = {"Space", "Escape", "Return", "BackSpace", "Left", "Right", "Up", "Down"};
// What the game logs as an error by its own rules: a feedback letter on a platform without a support address,
// and an OK sign-in whose web view came back with nothing.
const std::string_view ON_PURPOSE[] = {"support email on exitst for this platform!", "Can't parse responce"};
const char* const WORDS[] = {"Robin", "", "Ёж", "0", "a very long name that will not fit in any box",
                             "%s{0}"};

// A seeded player who presses whatever it sees, anywhere, at any moment, and now and then has to find the
// way back to the map. A failure names its seed, which repeats it: MONKEY_SEED=N.
class Monkey : public GameTest {
 protected:
  void SetUp() override {
    if (const char* seed = std::getenv("MONKEY_SEED")) _seed = std::strtoull(seed, nullptr, 10);
    _random = Random(_seed);
    options.seed = _seed;
    options.fps = 30;
  }

  void TearDown() override { QuitGame(); }

  void AgainstASandbox() {
    _sandbox.emplace();
    options.configFile = _sandbox->ConfigFile();
  }

  // Runs until this many frames have gone by. Stops at the first failure and describes it.
  void Run(int64_t frames) {
    Note("start");
    StartGame();
    while (Frames() < frames) {
      const std::optional<std::string> failure = Attempt([this] { Act(); });
      if (failure) return Fail(*failure);
      if (++_actions % ACTIONS_BETWEEN_WALKS != 0) continue;
      if (const auto lost = Attempt([this] { WalkToTheMap(); })) return Fail(*lost);
      if (const auto broken = Attempt([this] { MaybeSkipAhead(); })) return Fail(*broken);
    }
    if (const auto lost = Attempt([this] { WalkToTheMap(); })) return Fail(*lost);
  }

 private:
  int64_t Frames() const { return _framesBefore + (game ? game->GetEngine().time.frame : 0); }

  void Note(std::string action) {
    _recent.push_back(Format("{0}: {1}", Frames(), std::move(action)));
    if (_recent.size() > ACTIONS_KEPT) _recent.pop_front();
  }

  // What went wrong in the action, if anything: an exception or a logged error.
  std::optional<std::string> Attempt(const std::function<void()>& action) {
    try {
      action();
    } catch (const std::exception& exception) {
      return std::string(exception.what());
    }
    const std::vector<std::string> errors = game->Errors();
    const auto unexpected = std::ranges::find_if(errors, [](const std::string& error) {
      return std::ranges::find(ON_PURPOSE, error) == std::end(ON_PURPOSE);
    });
    if (unexpected != errors.end()) return "logged: " + *unexpected;
    if (!errors.empty()) ExpectError(errors.front());
    if (game->GetEngine().quitRequested) Restart();
    return std::nullopt;
  }

  void Fail(const std::string& failure) {
    std::string story;
    for (const std::string& line : _recent) story += "\n  " + line;
    std::string faults;
    for (const std::string& line : _faults) faults += "\n  " + line;
    ADD_FAILURE() << failure << "\nat frame " << Frames() << " on " << GetScene().ScreenName() << " with "
                  << Join(WindowNames(), ", ") << "\nrepeat with MONKEY_SEED=" << _seed
                  << "\nthe last actions:" << story << "\nthe last faults:" << faults;
    game->ClearErrors();
  }

  static std::vector<std::string> WindowNames() {
    std::vector<std::string> names;
    if (!WindowsController::HasInstance()) return names;
    for (const WindowType type : WindowsController::GetInstance().OpenWindowTypes())
      names.emplace_back(NameOf(type));
    return names;
  }

  int Roll(int sides) { return _random.Range(0, sides); }
  template <class T, size_t N>
  const T& Pick(const T (&list)[N]) {
    return list[Roll(static_cast<int>(N))];
  }

  Vec2 AnyPoint() { return game->PixelsToWorld({_random.Range(0.0f, 720.0f), _random.Range(0.0f, 1280.0f)}); }

  // One thing that a player might do, chosen by weight.
  void Act() {
    const int roll = Roll(1000);
    if (roll < 450) return PressAControl();
    if (roll < 600) return TapAnywhere();
    if (roll < 700) return DragAnywhere();
    if (roll < 790) return SwapOnTheField();
    if (roll < 820) return LetTheBotPlay();
    if (roll < 900) return WaitAWhile();
    if (roll < 930) return PauseAndResume();
    if (roll < 955) return MoveTheClock();
    if (roll < 975) return ToggleTheNetwork();
    if (roll < 990) return PressAKey();
    return SpoilTheSandbox();
  }

  void PressAControl() {
    const std::vector<Node*> controls = PressableControls();
    if (controls.empty()) return WaitAWhile();
    Node& control = *controls[Roll(static_cast<int>(controls.size()))];
    Note("press " + control.Name());
    const bool typed = control.GetComponent<TextInput>() != nullptr;
    game->TapAt(control.ToWorld({}));
    if (typed) {
      const std::string word = Pick(WORDS);
      Note("type " + word);
      game->Type(word);
    }
  }

  void TapAnywhere() {
    const Vec2 point = AnyPoint();
    Note(Format("tap at {0} {1}", point.x, point.y));
    game->TapAt(point);
  }

  void DragAnywhere() {
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    const float seconds = _random.Range(0.03f, 1.0f);
    Note(Format("drag {0} {1} to {2} {3} in {4}", from.x, from.y, to.x, to.y, seconds));
    game->Drag(from, to, seconds);
  }

  void SwapOnTheField() {
    if (!FieldController::Instance()) return DragAnywhere();
    const ItemCoords from{Roll(FIELD_SIZE), Roll(FIELD_SIZE)};
    const ItemCoords sides[] = {Direction::LEFT, Direction::RIGHT, Direction::UP, Direction::DOWN};
    const ItemCoords to = from + Pick(sides);
    if (!to.IsValid()) return;
    Note(Format("swap {0} {1} to {2} {3}", from.I, from.J, to.I, to.J));
    SwapCells(*game, from, to);
  }

  void LetTheBotPlay() {
    if (!FieldController::Instance() || !IsFieldAtRest()) return WaitAWhile();
    const int moves = 1 + Roll(6);
    Note(Format("bot plays {0}", moves));
    Bot bot(_random.Next());
    Autoplay(*game, bot, moves);
  }

  void WaitAWhile() {
    const float seconds = Roll(4) == 0 ? _random.Range(1.0f, 8.0f) : _random.Range(0.0f, 0.5f);
    Note(Format("wait {0}", seconds));
    game->Wait(seconds);
  }

  // The game is put away, perhaps for long, and perhaps touched on its way back.
  void PauseAndResume() {
    const double seconds = Roll(3) == 0 ? _random.Range(60.0f, 90000.0f) : _random.Range(0.0f, 30.0f);
    Note(Format("pause for {0}", seconds));
    game->GetEngine().SetPaused(true);
    game->Wait(0.2f);
    game->WallClock().Advance(TimeSpan::FromSeconds(seconds));
    if (Roll(4) == 0) TapAnywhere();
    game->GetEngine().SetPaused(false);
    Note("resume");
  }

  // Mostly forwards, as days pass; sometimes back, as a player who sets the device's clock.
  void MoveTheClock() {
    double seconds = Roll(2) == 0 ? _random.Range(1.0f, 3600.0f) : _random.Range(3600.0f, 400000.0f);
    if (Roll(8) == 0) seconds = -seconds;
    Note(Format("clock {0}", seconds));
    game->WallClock().Advance(TimeSpan::FromSeconds(seconds));
  }

  void ToggleTheNetwork() {
    _online = !_online;
    Note(Format("online {0}", _online ? 1 : 0));
    GetNetwork().OverrideReachable(_online);
  }

  void PressAKey() {
    const char* key = Pick(KEYS);
    Note(std::string("key ") + key);
    game->Key(key);
  }

  // Short faults keep the walk back to the map within its settling time: a delay of a fraction of a second,
  // and a drip with no pause between its bytes, since a pause of even a millisecond makes a map bundle of
  // 160 KB a reply of three minutes. A delayed reply is real time that the run spends asleep: with delays of
  // 2 seconds the long run spent nine tenths of its time waiting for replies.
  void SpoilTheSandbox() {
    if (!_sandbox) return WaitAWhile();
    const char* service = Pick(SERVICES);
    if (Roll(4) == 0) {
      Note(std::string("heal ") + service);
      KeepLastFault();
      _sandbox->Control(service, "heal");
      return;
    }
    const char* kind = Pick(FAULTS);
    const int count = Roll(5) == 0 ? -1 : 1 + Roll(3);
    Note(Format("fault {0} {1} {2}", service, kind, count));
    KeepLastFault();
    _sandbox->Fault(service, kind,
                    Json::Object({{"count", count},
                                  {"seconds", std::string_view(kind) == "drip" ? 0.0 : DELAY_SECONDS}}));
  }

  void KeepLastFault() {
    _faults.push_back(_recent.back());
    if (_faults.size() > FAULTS_KEPT) _faults.pop_front();
  }

  void Restart() {
    Note("the game quits, and starts again");
    _framesBefore = Frames();
    StartEngine().Launch();
    GetNetwork().OverrideReachable(_online);
  }

  void WalkToTheMap() {
    Note("walk to the map");
    bw::WalkToTheMap(*game, MOST_TAPS_TO_THE_MAP);
  }

  // Starts over elsewhere on the map, so that the monkey also meets what opens late.
  void MaybeSkipAhead() {
    if (Roll(3) != 0) return;
    const int levels = Roll(4) == 0 ? Roll(400) : Roll(60);
    Note(Format("skip to {0} levels", levels));
    SkipLevels(levels);
    OpenScreen(*game, "map");
  }

  uint64_t _seed = 20270104;
  Random _random;
  std::optional<SandboxProcess> _sandbox;
  std::deque<std::string> _recent;
  std::deque<std::string> _faults;
  int64_t _framesBefore = 0;
  int64_t _actions = 0;
  bool _online = true;
};

constexpr int64_t SHORT_RUN = 40000;
constexpr int64_t LONG_RUN = 1000000;

TEST_F(Monkey, PlaysOffline) {
  Run(SHORT_RUN);
}

TEST_F(Monkey, PlaysAgainstAMisbehavingSandbox) {
  AgainstASandbox();
  Run(SHORT_RUN);
}

using LongMonkey = Monkey;

TEST_F(LongMonkey, PlaysOfflineForAMillionFrames) {
  Run(LONG_RUN);
}

TEST_F(LongMonkey, PlaysAgainstAMisbehavingSandboxForAMillionFrames) {
  AgainstASandbox();
  Run(LONG_RUN);
}

}  // namespace
}  // namespace bw
