#pragma once

#include <memory>
#include <string>

#include "platform/display.h"

namespace bw {

// Opens a resizable portrait window that fits the desktop. The icon is an SVG file. Throws
// std::runtime_error with one clear line when there is no display.
std::unique_ptr<Display> OpenWindowDisplay(const std::string& title, const std::string& iconPath);

// A display with no window. It costs nothing until the first frame is drawn.
std::unique_ptr<Display> MakeOffscreenDisplay(int width, int height);

}  // namespace bw
