/*
 * Registers the stars window twice, with equal numbers and with the first below the second, and
 * the path notes window once.
 */
#include "harness/window_samples.h"
#include "ui/menu/path_notes_window.h"
#include "ui/stars/stars_info_window.h"

namespace bw {

void AddMapSamples(WindowSamples& samples) {
  samples.Add<StarsInfoWindow>(WindowType::MapBagHint, [](auto& window) { window.Init(14, 14); });
  samples.Add<StarsInfoWindow>(WindowType::MapBagHint, [](auto& window) { window.Init(14, 25); });
  samples.Add<PathNotesWindow>(WindowType::PathNotes, [](auto& window) { window.Init(); });
}

}  // namespace bw
