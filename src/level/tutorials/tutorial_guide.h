#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "level/tutorials/tutorial_cue.h"

namespace bw {

class Animator;
class FieldController;
class TextLocalizator;
class TutorialHand;
class TutorialShade;

// What a tutorial looks like: the screen dimmed around the cells concerned, the hand, and the mascot with his
// speech bubble, who keeps clear of the board. It takes no input.
class TutorialGuide : public Component {
 public:
  // The goal panel can be lit. The mascot of the head-up display steps aside while this one speaks.
  void Init(FieldController& field, Node& goalPanel, Node& hudMascot);

  void Show(TutorialCue cue);
  void Hide();
  // Empty while nothing is shown.
  const std::optional<TutorialCue>& Cue() const { return _cue; }
  // Two seconds of it, over the open field.
  void ShowClosingMessage(LangElement message);

 private:
  void Bind(Binder& bind) override;
  // Follows the board, which moves with the window's shape.
  void OnPrepareDraw() override;

  void FadeStep(bool isShown);
  Vec2 CenterOf(ItemCoords cell) const;
  Rect RectOf(ItemCoords topLeft, ItemCoords bottomRight) const;
  Rect RectOf(const Node& node) const;

  Ref<FieldController> _field;
  Ref<Node> _goalPanel;
  Ref<Node> _hudMascot;
  Ref<Node> _step;
  Ref<TutorialShade> _shade;
  Ref<TutorialHand> _hand;
  Ref<Animator> _speaker;
  Ref<Node> _speakerPlace;
  Ref<TextLocalizator> _tip;
  Ref<Node> _yourselfGroup;
  Ref<TextLocalizator> _yourselfText;
  std::optional<TutorialCue> _cue;
};

}  // namespace bw
