/*
 * Keeps the samples of each window kind in a map and opens one by its number; nothing is shown
 * before Open.
 */
#include "harness/window_samples.h"

#include <stdexcept>

#include "base/text.h"

namespace bw {

WindowSamples::WindowSamples() {
  // The order numbers the samples of a kind that two functions fill: for WinLevel, 0 comes from
  // the level samples and 1 from the event samples.
  for (auto add : {AddGeneralSamples, AddLevelSamples, AddMapSamples, AddSupportSamples, AddShopSamples,
                   AddSocialSamples, AddEventSamples})
    add(*this);
}

int WindowSamples::Count(WindowType type) const {
  const auto found = _openers.find(type);
  // The one stands for simply showing the window, which Open does for a kind with no entry.
  return found == _openers.end() ? 1 : static_cast<int>(found->second.size());
}

void WindowSamples::Open(WindowType type, int sample) const {
  if (sample < 0 || sample >= Count(type))
    throw std::runtime_error(Format("{0} has no sample {1}", NameOf(type), sample));
  if (const auto found = _openers.find(type); found != _openers.end()) return found->second[sample]();
  WindowsController::GetInstance().ShowWindow(type);
}

}  // namespace bw
