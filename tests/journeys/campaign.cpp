/*
 * Plays the game from screen to screen as a player would, by sending text commands to a driver.
 * Each step asks for the state, then answers the open window, leaves the menu, plays the level or
 * picks one on the map. Every tap waits for the game to settle, so the next step sees a finished
 * screen. A refused command or a screen with no way on throws, with the state in the message.
 */
#include "journeys/campaign.h"

#include <algorithm>
#include <stdexcept>

#include "base/text.h"
#include "drive/driver.h"

namespace bw {
namespace {

// The buttons that take a player onwards, by window; any other window is closed.
const std::map<std::string, std::vector<std::string>, std::less<>> ONWARDS = {
    {"LevelStart", {"Play"}}, {"WinLevel", {"Next"}},  {"FlowerEventReward", {"Open"}},
    {"Auth", {"Skip"}},       {"MapBagHint", {"Get"}},
};

// Five times half an hour, 9,000 seconds in all.
constexpr int SECONDS_FOR_ALL_LIVES = 5 * 1800;

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::ranges::find(names, name) != names.end();
}

// The highest level that the map lets the player start.
int HighestLevelButton(const std::vector<std::string>& buttons) {
  int highest = 0;
  for (const std::string& name : buttons) {
    if (!name.starts_with("Level")) continue;
    // "Level12" gives 12, while a name such as "LevelStart" gives no number and is passed over.
    const auto number = ParseInt(std::string_view(name).substr(5));
    if (number) highest = std::max(highest, *number);
  }
  return highest;
}

}  // namespace

Json Campaign::Run(std::string_view line) {
  const Json reply = Driver(_game).Run(line);
  // The state is asked of the driver directly, since going through Run again would recurse if that
  // command were refused too.
  if (!reply.GetBool("ok"))
    throw std::runtime_error(
        Format("{0}: {1} in {2}", line, reply.Dump(), Driver(_game).Run("state").Dump()));
  return reply;
}

void Campaign::Tap(const std::string& control) {
  Run("tap " + control);
  Run("settle");
}

void Campaign::Step() {
  const Json state = Run("state");
  const std::vector<std::string> windows = state.GetStrings("windows");
  const std::vector<std::string> buttons = state.GetStrings("buttons");
  const std::string screen = state.GetString("screen");
  // Windows come before the screen beneath them, and the last in the list is answered first.
  if (!windows.empty()) return Answer(windows.back(), buttons);
  if (screen == "menu") return Tap("Play");
  if (screen == "game") {
    Run("autoplay");
    Run("settle");
    return;
  }
  const int level = HighestLevelButton(buttons);
  // Zero means that no level button was found, so a map without one also ends the journey.
  if (screen != "map" || level == 0) throw std::runtime_error("Lost on the way: " + state.Dump());
  Tap(Format("Level{0}", level));
}

void Campaign::Answer(const std::string& window, const std::vector<std::string>& buttons) {
  ++_windowsSeen[window];
  std::vector<std::string> choices;
  if (const auto rule = ONWARDS.find(window); rule != ONWARDS.end()) choices = rule->second;
  // Added last, so a window's own button is preferred and closing is the fallback.
  choices.emplace_back("Close");
  const auto choice =
      std::ranges::find_if(choices, [&](const std::string& name) { return Contains(buttons, name); });
  if (choice == choices.end())
    throw std::runtime_error(Format("No way on from {0}: {1}", window, Run("state").Dump()));
  Tap(*choice);
  // This window has no button of its own in the table, so it was just closed. The clock is then
  // set between a pause and a resume, so the game meets the new time on coming back.
  if (window != "BuyLives") return;
  Run("pause");
  Run(Format("clock {0}", SECONDS_FOR_ALL_LIVES));
  Run("resume");
  Run("settle");
}

// Counts from the stored record, not from the screen: a level is won if it has at least one star.
// Without a record, or with one that has no seasons yet, the answer is zero.
int Campaign::LevelsWon() {
  const Json progress = Run("store UserData")["value"];
  if (!progress.IsObject() || !progress.Has("seasons")) return 0;
  int won = 0;
  for (const Json& season : progress.GetArray("seasons")) {
    for (const Json& level : season.GetArray("levels")) won += level.GetInt("stars") > 0 ? 1 : 0;
  }
  return won;
}

}  // namespace bw
