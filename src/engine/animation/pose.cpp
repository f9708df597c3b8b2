/*
 * Writes the keyed values of one animation state onto scene nodes and can undo it. The constructor
 * finds each track's node and records how it stands; Apply works out the values for a time and
 * Restore takes the recorded ones, both writing through Set. Position and rotation keys are added
 * to the recorded value, scale keys multiply it, and the rest replace it.
 */
#include "engine/animation/pose.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/widgets/image.h"

namespace bw {
namespace {

using Property = AnimationTrack::Property;

float NumberOf(const Node& node, Property property) {
  switch (property) {
    case Property::X:
      return node.position.x;
    case Property::Y:
      return node.position.y;
    case Property::Rotation:
      return node.rotation;
    case Property::Alpha:
      return node.alpha;
    case Property::Active:
      return node.IsActiveSelf() ? 1 : 0;
    // The scale properties need 1 here: Set multiplies the recorded scale by this number, so
    // Restore brings back exactly that scale.
    default:
      return 1;
  }
}

bool IsOffset(Property property) {
  return property == Property::X || property == Property::Y || property == Property::Rotation;
}

}  // namespace

Pose::Pose(const AnimationState& state, Node& owner) {
  _holds.reserve(state.tracks.size());
  for (const AnimationTrack& track : state.tracks) {
    Node* node = FindTarget(track, owner);
    if (!node) continue;
    Hold hold{.track = &track, .node = node, .scale = node->scale, .number = NumberOf(*node, track.property)};
    if (track.property == Property::Color) {
      // FindTarget has already checked that the component exists, here and for the image below.
      hold.graphic = node->GetComponent<Graphic>();
      hold.color = hold.graphic->color;
    } else if (track.property == Property::Picture) {
      hold.image = node->GetComponent<Image>();
      hold.picture = hold.image->GetPicture();
    }
    _holds.push_back(std::move(hold));
  }
}

Node* Pose::FindTarget(const AnimationTrack& track, Node& owner) {
  Node* node = track.path.empty() ? &owner : owner.Find(track.path);
  if (!node || (track.property == Property::Color && !node->GetComponent<Graphic>())) return nullptr;
  return track.property == Property::Picture && !node->GetComponent<Image>() ? nullptr : node;
}

void Pose::Apply(float time) const {
  for (const Hold& hold : _holds) {
    const auto& keys = hold.track->keys;
    // Finds the first key later than the time, so keys must be sorted and there must be at least
    // one. With keys at 0, 1 and 3, time 2 lies halfway from the second to the third. Before the
    // first key or after the last, both ends are the same key.
    const auto next = std::ranges::upper_bound(keys, time, {}, &AnimationTrack::Key::time);
    const AnimationTrack::Key& from = next == keys.begin() ? *next : *(next - 1);
    const AnimationTrack::Key& to = next == keys.end() ? from : *next;
    // Active holds the earlier key's value until the next key, since any fraction between 0 and 1
    // would count as active.
    const bool steps = &from == &to || hold.track->property == Property::Active;
    // The divisor is never 0 when this is reached: the next key is later than the time, and the
    // previous one is not.
    const float t = steps ? 0 : Ease(to.easing, (time - from.time) / (to.time - from.time));
    const float rest = IsOffset(hold.track->property) ? hold.number : 0;
    Set(hold, rest + Lerp(from.number, to.number, t), Lerp(from.color, to.color, t), from.picture);
  }
}

void Pose::Restore() const {
  for (const Hold& hold : _holds) Set(hold, hold.number, hold.color, hold.picture);
}

void Pose::Set(const Hold& hold, float number, Color color, const PicturePtr& picture) {
  Node* node = hold.node.Get();
  // This check also guards the raw component pointers below, which belong to the node.
  if (!node) return;
  switch (hold.track->property) {
    case Property::X:
      node->position.x = number;
      break;
    case Property::Y:
      node->position.y = number;
      break;
    case Property::Rotation:
      node->rotation = number;
      break;
    case Property::Scale:
      node->scale = hold.scale * number;
      break;
    case Property::ScaleX:
      node->scale.x = hold.scale.x * number;
      break;
    case Property::ScaleY:
      node->scale.y = hold.scale.y * number;
      break;
    case Property::Alpha:
      node->alpha = number;
      break;
    case Property::Active:
      node->SetActive(number != 0);
      break;
    case Property::Color:
      hold.graphic->color = color;
      break;
    case Property::Picture:
      if (hold.image->GetPicture() != picture) hold.image->SetPicture(picture);
      break;
  }
}

}  // namespace bw
