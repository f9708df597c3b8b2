/*
 * Plays by dice: each frame makes one tap, drag or booster press through the real input, steps the
 * game and counts what came of it. Every choice is drawn from one Random, so the number and order
 * of the draws are part of a seed's play; a draw added or moved changes what follows.
 */
#include "harness/field_monkey.h"

#include <algorithm>
#include <stdexcept>

#include "base/random.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/services.h"
#include "field/field_controller.h"
#include "harness/controls.h"
#include "harness/field_trace.h"
#include "harness/level_control.h"
#include "harness/simulation.h"
#include "level/task_controller.h"

namespace bw {
namespace {

constexpr const char* BOOSTERS[] = {"Tornado", "Pitchfork", "Plow"};
// Out of 100: taps, then drags; the rest are booster presses.
constexpr int TAP_SHARE = 50;
// The bounds are cumulative: rolls 0 to 49 tap, 50 to 84 drag and 85 to 99 press a booster, which
// makes 50, 35 and 15 in 100.
constexpr int DRAG_SHARE = 85;
// A finger is seldom on a cell's very centre.
constexpr float JITTER = 0.3f * CELL_SIZE;

Vec2 PointIn(const FieldController& field, ItemCoords cell, Random& random) {
  return field.WorldPositionOf(cell) + Vec2{random.Range(-JITTER, JITTER), random.Range(-JITTER, JITTER)};
}

void Press(Vec2 point) {
  GetInput().PointerDown(point);
  GetInput().PointerUp(point);
}

void Drag(const FieldController& field, Random& random) {
  const ItemCoords from{random.Range(0, FIELD_SIZE), random.Range(0, FIELD_SIZE)};
  const ItemCoords sides[] = {Direction::LEFT, Direction::RIGHT, Direction::UP, Direction::DOWN};
  // From a cell at the edge this can lie outside the field; the drag is made all the same.
  const ItemCoords to = from + sides[random.Range(0, 4)];
  const Vec2 end = PointIn(field, to, random);
  GetInput().PointerDown(PointIn(field, from, random));
  GetInput().PointerMove(end);
  GetInput().PointerUp(end);
}

// A booster that can't be pressed now is a tap on the field instead.
void PressBooster(const FieldController& field, Random& random) {
  const char* booster = BOOSTERS[random.Range(0, static_cast<int>(std::size(BOOSTERS)))];
  const std::vector<Node*> controls = PressableControls();
  const auto button = std::ranges::find(controls, booster, &Node::Name);
  Press(button != controls.end() ? (*button)->ToWorld({}) : field.WorldPositionOf({3, 3}));
}

void Act(const FieldController& field, Random& random) {
  const int roll = random.Range(0, 100);
  if (roll < TAP_SHARE)
    return Press(PointIn(field, {random.Range(0, FIELD_SIZE), random.Range(0, FIELD_SIZE)}, random));
  if (roll < DRAG_SHARE) return Drag(field, random);
  PressBooster(field, random);
}

}  // namespace

MonkeyPlay PlayMonkey(Simulation& game, int frames, uint64_t seed) {
  // The Ref turns empty when the field goes, which a plain pointer would not show; the loop relies
  // on that after each step.
  const Ref<FieldController> field = &RequireField();
  const int reportsBefore = game.Trace().Reports();
  Random random(seed);
  MonkeyPlay play;
  // Moves bought on the way raise the count; only its falls are moves.
  int moves = field->TaskController->GetCurrentMoves();
  while (play.frames < frames && field) {
    Act(*field, random);
    game.Step();
    ++play.frames;
    if (!field) break;
    const int now = field->TaskController->GetCurrentMoves();
    // Counts of 20, 19, 24 and 23 give two moves: the purchase that lifts 19 to 24 adds nothing.
    play.moves += std::max(0, moves - now);
    moves = now;
    // Taken only while the field stands, since a trace that follows another field counts from 0
    // again.
    play.reports = game.Trace().Reports() - reportsBefore;
  }
  return play;
}

}  // namespace bw
