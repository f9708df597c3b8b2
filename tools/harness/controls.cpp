/*
 * Answers what can be pressed and read by walking the live scene tree from the stage down.
 * ActiveNodes gathers the nodes afresh for each query; the press queries keep controls for which
 * ObstacleTo finds no reason, the text queries keep live, unfaded labels. The returned nodes
 * belong to the scene and are good only while they stand in it.
 */
#include "harness/controls.h"

#include <stdexcept>

#include "base/text.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/services.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_input.h"

namespace bw {
namespace {

// An inactive or doomed node ends the walk there, so its whole subtree is left out. A parent comes
// before its children.
void CollectActive(Node& node, std::vector<Node*>& nodes) {
  if (!node.IsActive() || node.IsDoomed()) return;
  nodes.push_back(&node);
  for (Node* child : node.ChildrenInDrawOrder()) CollectActive(*child, nodes);
}

std::vector<Node*> ActiveNodes() {
  std::vector<Node*> nodes;
  CollectActive(GetScene().Stage(), nodes);
  return nodes;
}

// Only the node's origin is tested, so one that hangs partly over the edge still counts.
bool IsOnScreen(const Node& node) {
  return Rect::Centered(GetScene().Stage().size).Contains(node.ToWorld({}));
}

bool IsFadedOut(const Node& node) {
  return node.alpha <= 0 || (node.Parent() && IsFadedOut(*node.Parent()));
}

bool IsControl(const Node& node) {
  return node.GetComponent<Button>() || node.GetComponent<TextInput>();
}

// Empty when nothing is in the way.
std::string_view ObstacleTo(Node& control) {
  const auto* button = control.GetComponent<Button>();
  if (button && !(button->IsLive() && button->IsInteractable())) return "disabled";
  if (!IsOnScreen(control)) return "off screen";
  // The receiver must be this very node: a child that takes the pointer at the control's origin
  // counts as cover too.
  return GetInput().ReceiverAt(control.ToWorld({})) == &control ? "" : "covered";
}

// The name of the nearest control that holds the node, itself included.
std::string ControlAround(const Node& node) {
  for (const Node* holder = &node; holder; holder = holder->Parent()) {
    if (IsControl(*holder)) return holder->Name();
  }
  return {};
}

// The ancestor need not be the direct parent: "Shop/Buy" finds a Buy at any depth under Shop.
// Without a slash, npos + 1 wraps to 0 and the whole path is the name.
bool Matches(const Node* node, std::string_view path) {
  const size_t slash = path.rfind('/');
  if (node->Name() != path.substr(slash + 1)) return false;
  if (slash == std::string_view::npos) return true;
  for (node = node->Parent(); node; node = node->Parent()) {
    if (Matches(node, path.substr(0, slash))) return true;
  }
  return false;
}

}  // namespace

std::vector<Node*> PressableControls() {
  std::vector<Node*> nodes = ActiveNodes();
  std::erase_if(nodes, [](Node* node) { return !IsControl(*node) || !ObstacleTo(*node).empty(); });
  return nodes;
}

Node& FindPressableControl(std::string_view path) {
  std::string_view obstacle = "hidden or missing";
  for (Node* node : ActiveNodes()) {
    if (!Matches(node, path) || !IsControl(*node)) continue;
    // With several matches the first pressable one wins; if none is, the error gives the last
    // match's reason.
    obstacle = ObstacleTo(*node);
    if (obstacle.empty()) return *node;
  }
  throw std::runtime_error(Format("{0} is {1}", path, obstacle));
}

std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  for (Label& label : VisibleLabels()) texts.push_back(std::move(label.text));
  return texts;
}

std::vector<Label> VisibleLabels() {
  std::vector<Label> labels;
  for (const Node* node : ActiveNodes()) {
    const auto* text = node->GetComponent<Text>();
    if (!text || !text->IsLive() || text->GetText().empty()) continue;
    if (IsOnScreen(*node) && !IsFadedOut(*node)) labels.push_back({ControlAround(*node), text->GetText()});
  }
  return labels;
}

}  // namespace bw
