/*
 * Displays one cue at a time: words, hand and the lit windows in the dimming. Show and Hide only
 * start the animations and keep or drop the cue, while OnPrepareDraw places everything anew from
 * the kept cue before drawing. Init has to come before the first Show, because the fades already
 * use the mascot and the placing uses the field.
 */
#include "level/tutorials/tutorial_guide.h"

#include "app/text/text_localizator.h"
#include "engine/animation/animator.h"
#include "engine/scene/binder.h"
#include "engine/tween/tween.h"
#include "field/field_controller.h"
#include "field/items/base_item.h"
#include "level/tutorials/tutorial_hand.h"
#include "level/tutorials/tutorial_shade.h"
#include "level_data/season_level.h"

namespace bw {
namespace {

constexpr float FADE_IN_TIME = 0.3f;
constexpr float FADE_OUT_TIME = 0.15f;
constexpr float CLOSING_TIME = 2;
// Round what is lit. The goals have a sign on top, and the board has its rim.
constexpr Vec2 BUTTON_MARGIN{22, 22};
constexpr Vec2 GOALS_MARGIN{10, 60};
constexpr Vec2 BOARD_MARGIN{42, 42};

Rect Widened(const Rect& rect, Vec2 margin) {
  return {rect.min - margin, rect.max + margin};
}

}  // namespace

void TutorialGuide::Bind(Binder& bind) {
  bind.Child(_step, "Step");
  bind.Child(_shade, "Shade");
  bind.Child(_hand, "Hand");
  bind.Child(_speakerPlace, "SpeakerPlace");
  bind.Child(_speaker, "Speaker");
  bind.Child(_tip, "Speaker/Words");
  bind.Child(_yourselfGroup, "Closing");
  bind.Child(_yourselfText, "Closing/Words");
}

void TutorialGuide::Init(FieldController& field, Node& goalPanel, Node& hudMascot) {
  _field = &field;
  _goalPanel = &goalPanel;
  _hudMascot = &hudMascot;
}

void TutorialGuide::Show(TutorialCue cue) {
  FadeStep(true);
  _tip->SetElement(cue.tip);
  _speaker->Play("enter");
  if (cue.swap) {
    // Only the direction matters here; OnPrepareDraw puts the hand on the starting cell.
    _hand->Show(BaseItem::GetLocalPosition(cue.swap->to) - BaseItem::GetLocalPosition(cue.swap->from));
  } else if (cue.target || cue.button) {
    _hand->Show({});
  } else {
    _hand->SetActive(false);
  }
  // Comes last, as the lines above still read the cue that is moved from.
  _cue = std::move(cue);
}

void TutorialGuide::Hide() {
  // Empties the cue and tells whether there was one, so a second Hide starts no new fade. With no
  // cue OnPrepareDraw returns early, and the shade keeps its last windows while it fades out.
  if (std::exchange(_cue, std::nullopt)) FadeStep(false);
}

void TutorialGuide::FadeStep(bool isShown) {
  const float time = isShown ? FADE_IN_TIME : FADE_OUT_TIME;
  // Running fades are stopped first, or an old and a new one would pull the same opacity in
  // opposite directions.
  Tween::KillAll(*_step);
  Tween::KillAll(*_hudMascot);
  // An earlier fade-out may have switched the node off, and it must be on for the fade to be seen.
  // It goes off again only when a fade-out is complete.
  _step->SetActive(true);
  Tween::Fade(*_step, isShown ? 1 : 0, time).OnComplete([this, isShown] { _step->SetActive(isShown); });
  Tween::Fade(*_hudMascot, isShown ? 0 : 1, time);
}

void TutorialGuide::ShowClosingMessage(LangElement message) {
  Hide();
  _yourselfText->SetElement(message);
  _yourselfGroup->SetActive(true);
  After(CLOSING_TIME, [this] { _yourselfGroup->SetActive(false); });
}

Vec2 TutorialGuide::CenterOf(ItemCoords cell) const {
  return GetNode().ToLocal(_field->WorldPositionOf(cell));
}

// Neighbours get the very same number for the side that they share, or a dark seam could show between them.
Rect TutorialGuide::RectOf(ItemCoords topLeft, ItemCoords bottomRight) const {
  const auto topLeftCornerOf = [this](ItemCoords cell) {
    const Vec2 corner = BaseItem::GetLocalPosition(cell) + Vec2{-CELL_SIZE / 2, CELL_SIZE / 2};
    return GetNode().ToLocal(_field->FieldParent->ToWorld(corner));
  };
  const Vec2 first = topLeftCornerOf(topLeft);
  // The top left corner of the cell diagonally past the last one is the bottom right corner
  // wanted: cell {2, 3} alone uses the corners of {2, 3} and {3, 4}.
  const Vec2 last = topLeftCornerOf(bottomRight + ItemCoords{1, 1});
  // Rows count downwards but y grows upwards, so the lower edge comes from the last corner.
  return {{first.x, last.y}, {last.x, first.y}};
}

Rect TutorialGuide::RectOf(const Node& node) const {
  const Vec2 center = GetNode().ToLocal(node.WorldPosition());
  return Widened({center, center}, node.ResolvedSize() / 2);
}

void TutorialGuide::OnPrepareDraw() {
  if (!_cue) return;
  const SeasonLevel& level = _field->GetLevel();
  const Rect board = RectOf({0, 0}, {level.cols - 1, level.rows - 1});

  std::vector<Rect>& windows = _shade->windows;
  windows.clear();
  for (const ItemCoords cell : _cue->litCells) windows.push_back(RectOf(cell, cell));
  if (_cue->button) windows.push_back(Widened(RectOf(*_cue->button), BUTTON_MARGIN));
  // Tested before the goals are added, so a step that lights only the goals still leaves the board
  // open.
  if (windows.empty()) windows.push_back(Widened(board, BOARD_MARGIN));
  if (_cue->isGoalsLit) windows.push_back(Widened(RectOf(*_goalPanel), GOALS_MARGIN));

  Node& hand = _hand->GetNode();
  if (_cue->swap) hand.position = CenterOf(_cue->swap->from);
  if (_cue->target) hand.position = CenterOf(*_cue->target);
  if (_cue->button) hand.position = RectOf(*_cue->button).Center();

  // Over the board he would stand before the goals.
  const float halfHeight = _speakerPlace->size.y / 2;
  // With the board's top edge at 300 and a place 100 high, the centre goes to 350, which leaves
  // the board uncovered.
  _speakerPlace->position.y = _cue->isGoalsLit ? board.min.y - halfHeight : board.max.y + halfHeight;
}

}  // namespace bw
