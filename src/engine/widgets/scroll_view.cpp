/*
 * Scrolls a content node by drag, inertia, wheel and spring. The content's position is the only
 * record of the scroll; Offset derives it again each time with the help of _excess, so
 * FollowContentSize must run before offsets and ranges are relied on. While dragging, OnDrag moves
 * the content and OnUpdate only estimates a velocity; after that, Coast uses it up.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/scene/binder.h"
#include "engine/services.h"
#include "engine/widgets/grid.h"

namespace bw {
namespace {

// Rates are per second, lengths in the view's units.
constexpr float FRICTION = 2.5f;
constexpr float FRICTION_PAST_THE_END = 30;
constexpr float SPRING_RATE = 12;
constexpr float VELOCITY_FOLLOW_RATE = 25;
constexpr float WHEEL_RATE = 14;
constexpr float SLOWEST_SPEED = 15;
constexpr float FASTEST_SPEED = 12000;
constexpr float WHEEL_STEP = 260;
// How far past its end the content follows the pointer at half speed.
constexpr float STRETCH = 60;
constexpr float CLOSE_ENOUGH = 0.5f;

// The share of a distance that is covered in that time, when it shrinks at that rate.
float Approach(float rate, float seconds) {
  // The exponential makes two short frames cover as much as one long frame of the same total time.
  return 1 - std::exp(-rate * seconds);
}

}  // namespace

void ScrollView::Bind(Binder& bind) {
  bind.Child(_content, "Content");
  bind.OptionalChild(_thumb, "Thumb");
  bind.ReadChoice(axis, "axis", {"horizontal", "vertical"});
  bind.Read(unrestricted, "unrestricted");
  GetNode().hitArea = true;
}

void ScrollView::OnEnable() {
  // Listens to all presses, so that one on a button inside the content also stops the movement.
  Listen(GetInput().OnPress, [this](Node* pressed) {
    if (pressed && pressed->IsWithin(GetNode())) StopMovement();
  });
}

void ScrollView::OnDisable() {
  _isDragging = false;
  StopMovement();
}

float ScrollView::Progress() const {
  return _excess && Range() > 0 ? Clamp01(Offset() / Range()) : 0;
}

void ScrollView::SetProgress(float progress) {
  StopMovement();
  FollowContentSize();
  Move(Clamp01(progress) * Range() - Offset());
}

void ScrollView::StopMovement() {
  _velocity = 0;
  _wheelDistance = 0;
}

Vec2 ScrollView::Forward() const {
  // Scrolling on moves a vertical content up and a horizontal one to the left.
  return axis == Axis::Vertical ? Vec2{0, 1} : Vec2{-1, 0};
}

float ScrollView::Length(Vec2 size) const {
  return axis == Axis::Vertical ? size.y : size.x;
}

float ScrollView::Range() const {
  return std::max(_excess.value_or(0), 0.0f);
}

// A content 300 long in a view of 100 has an excess of 200. With its middle at -100 along the axis
// the starts line up and the offset is 0; at 100 the ends line up and it is 200.
float ScrollView::Offset() const {
  const Vec2 middle = _content->position + _content->anchor * GetNode().ResolvedSize();
  return Length(middle * Forward()) + _excess.value_or(0) / 2;
}

// Negative before the start, positive past the end, 0 within the limits.
float ScrollView::Overshoot() const {
  if (unrestricted) return 0;
  const float offset = Offset();
  return offset - std::clamp(offset, 0.0f, Range());
}

void ScrollView::SetOffset(float offset) {
  _content->position += Forward() * (offset - Offset());
}

void ScrollView::Move(float distance) {
  if (distance == 0) return;
  _content->position += Forward() * distance;
  OnScroll.Raise();
}

// Keeps the start of the content where it is while the content grows or shrinks.
void ScrollView::FollowContentSize() {
  if (auto* grid = _content->GetComponent<Grid>()) grid->Arrange();
  const float excess = Length(_content->ResolvedSize() - GetNode().ResolvedSize());
  if (excess == _excess) return;
  // Must be read before _excess changes, since Offset depends on it. The first time there is no
  // earlier offset to keep, so the content goes to its start.
  const float offset = _excess ? Offset() : 0;
  _excess = excess;
  if (!unrestricted) SetOffset(std::clamp(offset, 0.0f, Range()));
}

void ScrollView::OnDragBegin(const PointerEvent&) {
  FollowContentSize();
  StopMovement();
  _isDragging = true;
  _draggedThisFrame = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  // Both ends of the movement are converted, so the distance is in the view's own units even when
  // it is scaled.
  const Vec2 moved = GetNode().ToLocal(event.position) - GetNode().ToLocal(event.position - event.delta);
  const float distance = Length(moved * Forward());
  _draggedThisFrame += distance;
  const float target = Offset() + distance;
  const float beyond = unrestricted ? 0 : target - std::clamp(target, 0.0f, Range());
  // Inside the limits, or on the way back to them, the content follows the pointer fully.
  if (beyond * distance <= 0) return Move(distance);
  // Only the part past the end is resisted. At offset 190 of 200, a drag of 30 goes 20 beyond: 10
  // count in full and 20 become 20 * 60 / 80 = 15, so the content moves 25.
  const float resisted = std::abs(beyond) < std::abs(distance) ? beyond : distance;
  Move(distance - resisted + resisted * STRETCH / (STRETCH + std::abs(beyond)));
}

void ScrollView::OnDragEnd(const PointerEvent&) {
  _isDragging = false;
}

void ScrollView::OnWheel(float notches) {
  _velocity = 0;
  _wheelDistance -= notches * WHEEL_STEP;
}

void ScrollView::OnUpdate() {
  FollowContentSize();
  const float seconds = Time::UnscaledDelta();
  if (seconds <= 0) return;
  if (!_isDragging) return Coast(seconds);
  // Sums up all drags since the last update. A frame without any counts as speed 0, so holding
  // still before letting go takes the throw away.
  const float speed =
      std::clamp(std::exchange(_draggedThisFrame, 0) / seconds, -FASTEST_SPEED, FASTEST_SPEED);
  _velocity = Lerp(_velocity, speed, Approach(VELOCITY_FOLLOW_RATE, seconds));
}

void ScrollView::Coast(float seconds) {
  const auto portion = [seconds](float distance, float rate) {
    // The last bit is covered at once, as an exponential approach would never arrive.
    return std::abs(distance) < CLOSE_ENOUGH ? distance : distance * Approach(rate, seconds);
  };
  const float overshoot = Overshoot();
  const float friction = overshoot == 0 ? FRICTION : FRICTION_PAST_THE_END;
  const float lost = _velocity * Approach(friction, seconds);
  _velocity = std::abs(_velocity) < SLOWEST_SPEED ? 0 : _velocity - lost;

  if (!unrestricted && _wheelDistance != 0) {
    const float offset = Offset() - overshoot;
    // Cuts the wheel's remaining distance at the limits: at offset 150 of 200, a distance of 260
    // becomes 50.
    _wheelDistance = std::clamp(offset + _wheelDistance, 0.0f, Range()) - offset;
  }
  const float wheeled = portion(_wheelDistance, WHEEL_RATE);
  _wheelDistance -= wheeled;
  // A long content cannot be placed to the last digit, and must not keep trying.
  const float sprung = std::abs(overshoot) < CLOSE_ENOUGH / 10 ? 0 : portion(overshoot, SPRING_RATE);
  // Speed lost divided by friction is the exact distance covered while slowing down. From 1000 at
  // friction 2.5, 0.1 seconds lose about 221 and move the content about 88.
  Move(lost / friction + wheeled - sprung);
}

void ScrollView::OnPrepareDraw() {
  FollowContentSize();
  if (!_thumb) return;
  _thumb->alpha = Range() > 0 ? 1 : 0;
  // A thumb of 20 in a view of 100 runs from 40 at the start to -40 at the end; the horizontal
  // case flips the sign.
  const float place = (0.5f - Progress()) * Length(GetNode().ResolvedSize() - _thumb->size);
  if (axis == Axis::Vertical) {
    _thumb->position.y = place;
  } else {
    _thumb->position.x = -place;
  }
}

}  // namespace bw
