#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "engine/input/pointer.h"

namespace bw {

class Node;

// Delivers one pointer and the keyboard to the scene. Positions are in world units, and a pointer is held
// inside the window.
class Input {
 public:
  explicit Input(Node& stage) : _stage(stage) {}

  void PointerDown(Vec2 position);
  void PointerMove(Vec2 position);
  void PointerUp(Vec2 position);
  void Wheel(float notches);
  // Keys go by name: "Escape", "Return", "Backspace", "Left", "A".
  void PressKey(std::string_view key);
  void TypeText(std::string_view text);

  bool IsPointerDown() const { return _isDown; }
  Vec2 PointerPosition() const { return _position; }
  // True during the one frame that follows the press.
  bool WasKeyPressed(std::string_view key) const;
  // The topmost hit area at that point.
  Node* HitTest(Vec2 position) const;
  // The node whose handlers would get a press at that point.
  Node* ReceiverAt(Vec2 position) const;

  void FinishFrame() { _keys.clear(); }

  Event<std::string_view> OnKey;
  Event<std::string_view> OnText;
  // Every press, with the hit area that it landed on, if any.
  Event<Node*> OnPress;

 private:
  void StepTo(Vec2 position);
  void UpdateHover(const PointerEvent& event);
  void UpdateDrag(const PointerEvent& event);

  Node& _stage;
  Vec2 _position;
  Vec2 _pressPosition;
  bool _isDown = false;
  bool _isDragging = false;
  Ref<Node> _hovered;
  Ref<Node> _pressed;
  Ref<Node> _dragged;
  std::vector<std::string> _keys;
};

}  // namespace bw
