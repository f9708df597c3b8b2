#pragma once

#include <string>
#include <string_view>
#include <vector>

// What a player could press and read on the screen as it stands.
namespace bw {

class Node;

// Buttons, toggles and text fields that are on screen, enabled and not covered.
std::vector<Node*> PressableControls();
// By "Name" or "Ancestor/Name". Throws, with the reason, when no such control can be pressed.
Node& FindPressableControl(std::string_view path);

std::vector<std::string> VisibleTexts();

struct Label {
  // The control that the text is on; empty for a text on none.
  std::string control;
  std::string text;
};
// The same texts, each with its control.
std::vector<Label> VisibleLabels();

}  // namespace bw
