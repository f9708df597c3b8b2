#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace bw {

// Marks its node as a stop of the D-pad menu.
class GameUI : public Component {};

// Lets the arrow keys move a pulsing highlight over the nodes marked GameUI, one step a press. Nodes within
// "error" of each other count as level. With no marked node it does nothing.
class TestMenuDpadController : public Component {
 public:
  struct Pair {
    int X = 0;
    int Y = 0;
  };

  // Takes the marked children of a window, or else every marked node on the screen.
  void Init(const Node* window = nullptr);
  // Null when there is nothing to select.
  Node* Selected() const;

  Vec2 GuiError{5, 5};

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override { Init(); }
  void OnUpdate() override;
  void SortByPosition(std::vector<Node*>& nodes) const;
  void Move(int columns, int rows);
  void SelectGuiItem(Node& item);

  std::vector<std::vector<Ref<Node>>> _guiObjectsMatrix;
  Pair _current;
  float _currentSign = 1;
};

}  // namespace bw
