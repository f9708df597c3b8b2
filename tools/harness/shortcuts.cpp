#include "harness/shortcuts.h"

#include <algorithm>
#include <stdexcept>

#include "app/app_controller.h"
#include "base/text.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/services.h"
#include "engine/widgets/image.h"
#include "events/flower/flower_event_controller.h"
#include "events/rumble/royal_rumble_controller.h"
#include "harness/controls.h"
#include "harness/simulation.h"
#include "progress/user_data_holder.h"
#include "shop/sales/sale_data_holder.h"
#include "ui/windows/base_window.h"
#include "ui/windows/windows_controller.h"

namespace bw {
namespace {

std::vector<std::string> OpenWindowNames() {
  std::vector<std::string> names;
  if (!WindowsController::HasInstance()) return names;
  for (const WindowType type : WindowsController::GetInstance().OpenWindowTypes())
    names.emplace_back(NameOf(type));
  return names;
}

// The control that takes one step nearer the map: nullptr when there is none. Windows close first, so that
// "Play" and the level's "Exit" are pressed only with no window in front. A window without "Close" has one
// way out, or asks its question; the level's options roll out to show its "Exit".
Node* NextStepToTheMap() {
  const std::vector<Node*> controls = PressableControls();
  const auto find = [&controls](std::string_view name) -> Node* {
    const auto found =
        std::ranges::find_if(controls, [name](const Node* node) { return node->Name() == name; });
    return found == controls.end() ? nullptr : *found;
  };
  const std::vector<std::string> windows = OpenWindowNames();
  if (!windows.empty()) {
    if (windows.back() == "LevelExit") return find("Quit");
    if (windows.back() == "WinLevel") return find("Next");
    if (Node* close = find("Close")) return close;
    const Node& top = WindowsController::GetInstance().TopWindow()->GetNode();
    std::vector<Node*> own = controls;
    std::erase_if(own, [&top](const Node* node) { return !node->IsWithin(top); });
    return own.size() == 1 ? own.front() : nullptr;
  }
  const std::string& screen = GetScene().ScreenName();
  if (screen == "menu") return find("Play");
  if (screen == "collection") return find("Exit");
  // An armed booster hides the level's buttons until it is put back.
  if (screen == "game") {
    for (const char* way : {"Exit", "Cancel", "Settings"}) {
      if (Node* step = find(way)) return step;
    }
  }
  return nullptr;
}

// A spinner in a node that is on screen: the window waits for an answer, and keeps its way out locked
// meanwhile.
bool ShowsASpinner(const Node& node) {
  if (!node.IsActive()) return false;
  const Image* image = node.GetComponent<Image>();
  if (image && image->GetPicture() && image->GetPicture()->name == "spinner") return true;
  return std::ranges::any_of(node.Children(), [](const auto& child) { return ShowsASpinner(*child); });
}

bool IsTopWindowWaiting() {
  const BaseWindow* top =
      WindowsController::HasInstance() ? WindowsController::GetInstance().TopWindow() : nullptr;
  return top && ShowsASpinner(top->GetNode());
}

}  // namespace

void SkipLevels(int count) {
  UserDataHolder::Cheat(count);
  if (const int day = UserDataHolder::GetEverdayGiftData(); day >= 0)
    UserDataHolder::ConsumeEveryDayGift(day);
  SaleDataHolder::ConsumeNewbiePack(0);
  FlowerEventController::Instance().SkipBriefing();
  RoyalRumbleController::Instance().ResetPreviousValue();
}

void OpenScreen(Simulation& simulation, std::string screen) {
  AppController::GetInstance().LoadSceneAsync(std::move(screen));
  simulation.Settle();
}

void WalkToTheMap(Simulation& simulation, int mostTaps) {
  for (int taps = 0; taps <= mostTaps; ++taps) {
    simulation.Settle();
    if (GetScene().ScreenName() == "map" && OpenWindowNames().empty()) return;
    if (Node* step = NextStepToTheMap()) {
      simulation.TapAt(step->ToWorld({}));
    } else if (PressableControls().empty() || IsTopWindowWaiting()) {
      // A window that works or waits has nothing to press meanwhile, or nothing that leads out.
      simulation.Wait(1);
    } else {
      throw std::runtime_error(Format("A dead end on the way to the map: {0} with {1}, and only {2}",
                                      GetScene().ScreenName(), Join(OpenWindowNames(), ", "),
                                      Join(simulation.Buttons(), ", ")));
    }
    if (simulation.GetEngine().quitRequested) throw std::runtime_error("The way to the map quit the game");
  }
  throw std::runtime_error(Format("The map is more than {0} taps away", mostTaps));
}

}  // namespace bw
