#pragma once

#include <functional>
#include <map>
#include <vector>

#include "ui/windows/windows_controller.h"

namespace bw {

// Ways to open each kind of window with sample values, for drive, the gallery and tests. A kind may have
// several samples, one for each of its looks; a kind with none is simply shown. The game must be running.
class WindowSamples {
 public:
  WindowSamples();

  // A sample that shows the window and then sets it up.
  template <class Window>
  void Add(WindowType type, std::function<void(Window&)> init) {
    AddOpener(type, [type, init] {
      init(dynamic_cast<Window&>(*WindowsController::GetInstance().ShowWindow(type)));
    });
  }
  // A sample that opens the window by itself.
  void AddOpener(WindowType type, Action open) { _openers[type].push_back(std::move(open)); }

  // At least 1.
  int Count(WindowType type) const;
  // Throws when there is no such sample.
  void Open(WindowType type, int sample = 0) const;

 private:
  std::map<WindowType, std::vector<Action>> _openers;
};

// One file each in window_samples/.
void AddGeneralSamples(WindowSamples& samples);
void AddLevelSamples(WindowSamples& samples);
void AddMapSamples(WindowSamples& samples);
void AddSupportSamples(WindowSamples& samples);
void AddShopSamples(WindowSamples& samples);
void AddSocialSamples(WindowSamples& samples);
void AddEventSamples(WindowSamples& samples);

}  // namespace bw
