/*
 * Moves a pulsing highlight over marked nodes with the arrow keys. Init collects the active marked
 * nodes, sorts them top to bottom and left to right, and cuts them into rows of possibly unequal
 * length. OnUpdate then moves the position in that matrix and pulses the node there, so Init must
 * run again when the nodes change.
 */
#include "devtools/test_menu_dpad_controller.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/binder.h"
#include "engine/scene/scene.h"
#include "engine/services.h"

namespace bw {

namespace {

void CollectMarked(const Node& parent, bool atAnyDepth, std::vector<Node*>& marked) {
  for (const auto& child : parent.Children()) {
    // An inactive child is skipped with everything below it.
    if (!child->IsActiveSelf()) continue;
    if (child->GetComponent<GameUI>()) marked.push_back(child.get());
    if (atAnyDepth) CollectMarked(*child, true, marked);
  }
}

}  // namespace

void TestMenuDpadController::Bind(Binder& bind) {
  bind.Read(GuiError, "error");
}

void TestMenuDpadController::Init(const Node* window) {
  _current = {};
  _currentSign = 1;
  _guiObjectsMatrix.clear();
  std::vector<Node*> nodes;
  CollectMarked(window ? *window : GetScene().Stage(), !window, nodes);
  SortByPosition(nodes);
  const Node* previous = nullptr;
  for (Node* node : nodes) {
    // Compared with the node before, not with the first of the row: with an error of 5, heights
    // 100, 96 and 92 from left to right make one row.
    if (!previous || node->WorldPosition().y < previous->WorldPosition().y - GuiError.y)
      _guiObjectsMatrix.emplace_back();
    _guiObjectsMatrix.back().emplace_back(node);
    previous = node;
  }
}

// A bubble sort, since "about level" is not transitive and the standard sorts need an order that is.
void TestMenuDpadController::SortByPosition(std::vector<Node*>& nodes) const {
  for (size_t pass = 0; pass < nodes.size(); ++pass) {
    for (size_t i = 1; i < nodes.size(); ++i) {
      const Vec2 a = nodes[i - 1]->WorldPosition();
      const Vec2 b = nodes[i]->WorldPosition();
      // With an error of 5, heights 100 and 97 are level and x decides, while 90 before 100 is
      // swapped, as the higher node goes first.
      if (a.y < b.y - GuiError.y || (a.y < b.y + GuiError.y && a.x > b.x + GuiError.x))
        std::swap(nodes[i - 1], nodes[i]);
    }
  }
}

Node* TestMenuDpadController::Selected() const {
  return _guiObjectsMatrix.empty() ? nullptr : _guiObjectsMatrix[_current.Y][_current.X].Get();
}

void TestMenuDpadController::OnUpdate() {
  if (_guiObjectsMatrix.empty()) return;
  const auto pressed = [](std::string_view key) { return GetInput().WasKeyPressed(key) ? 1 : 0; };
  const int columns = pressed("Right") - pressed("Left");
  const int rows = pressed("Down") - pressed("Up");
  if (columns != 0 || rows != 0) Move(columns, rows);
  if (Node* item = Selected()) SelectGuiItem(*item);
}

void TestMenuDpadController::Move(int columns, int rows) {
  // The pulse leaves the node enlarged, so its scale is put back before the highlight moves on.
  if (Node* item = Selected()) item->SetScale(1);
  const auto height = static_cast<int>(_guiObjectsMatrix.size());
  // Adding height keeps the remainder from going negative: up from row 0 of 3 gives (0 - 1 + 3) %
  // 3 = 2.
  _current.Y = (_current.Y + rows + height) % height;
  const auto width = static_cast<int>(_guiObjectsMatrix[_current.Y].size());
  _current.X += columns;
  if (columns > 0 && _current.X >= width) _current.X = 0;
  // Left from column 0 wraps to the end, and a move from column 4 into a row of 2 lands on column
  // 1.
  if (_current.X < 0 || _current.X >= width) _current.X = width - 1;
}

void TestMenuDpadController::SelectGuiItem(Node& item) {
  // The scale swings between 1 and 1.2, about 50 updates each way; it goes by updates, not by
  // seconds.
  if (item.scale.x >= 1.2f) _currentSign = -1;
  if (item.scale.x <= 1) _currentSign = 1;
  item.scale.x += 0.004f * _currentSign;
  item.scale.y += 0.004f * _currentSign;
}

}  // namespace bw
