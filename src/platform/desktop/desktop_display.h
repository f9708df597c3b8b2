#pragma once

#include <memory>
#include <string>

#include "platform/display.h"

namespace bw {

// Opens a resizable portrait window that fits the desktop. The icon is an SVG file. Throws
// std::runtime_error with one clear line when there is no display.
std::unique_ptr<Display> OpenWindowDisplay(const std::string& title, const std::string& iconPath);

enum class OffscreenOpening {
  // It costs nothing until the first frame is drawn, which waits for the window to open.
  AtFirstFrame,
  // The window opens on a thread of its own while the game loads, for a display that will soon draw.
  AtOnce,
};

// A display with no window.
std::unique_ptr<Display> MakeOffscreenDisplay(int width, int height,
                                              OffscreenOpening opening = OffscreenOpening::AtFirstFrame);

}  // namespace bw
