#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "engine/tween/easing.h"
#include "platform/picture.h"

namespace bw {

class Json;

struct AnimationTrack {
  enum class Property { X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha, Active, Color, Picture };

  // The track's property decides which of the three values counts.
  struct Key {
    float time = 0;
    float number = 0;
    Color color;
    PicturePtr picture;
    Easing easing = Easing::InOutSine;
  };

  // Empty for the animator's own node.
  std::string path;
  Property property = Property::X;
  std::vector<Key> keys;
};

struct AnimationEvent {
  float time = 0;
  std::string name;
  std::string argument;
};

struct AnimationState {
  // Nothing depends on where such a state stands, so it need not be followed while it is not drawn.
  bool IsIdle() const { return loop && events.empty(); }

  std::string name;
  std::string next;
  float length = 0;
  bool loop = false;
  bool scatter = false;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;
};

struct AnimationTransition {
  std::string trigger;
  std::string parameter;
  int equals = 0;
  // Empty for any state.
  std::string from;
  std::string to;
};

// Everything that one animator can play, shared by all copies of its template.
struct AnimationSet {
  // Throws JsonError at whatever is malformed or names a missing state or picture.
  static AnimationSet Parse(const Json& json);

  const AnimationState* Find(std::string_view name) const;

  std::string defaultState;
  std::vector<AnimationState> states;
  std::vector<AnimationTransition> transitions;
};

}  // namespace bw
