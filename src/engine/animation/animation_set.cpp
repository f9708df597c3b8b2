/*
 * Reads an AnimationSet from JSON: states with their tracks and events, and the transitions
 * between them. AnimationSet::Parse calls ParseState, which calls ParseTrack and, for each row,
 * ParseKey. Bad tracks and unknown pictures, easings or state names throw a JsonError. Pictures
 * are looked up while parsing, so the resources must be ready first.
 */
#include "engine/animation/animation_set.h"

#include <algorithm>

#include "base/enum_names.h"
#include "base/json.h"
#include "engine/resources/blueprint.h"
#include "engine/resources/resources.h"
#include "engine/services.h"

namespace bw {
namespace {

using Property = AnimationTrack::Property;

constexpr EnumEntry<Property> PROPERTIES[] = {{Property::X, "x"},
                                              {Property::Y, "y"},
                                              {Property::Rotation, "rotation"},
                                              {Property::Scale, "scale"},
                                              {Property::ScaleX, "scaleX"},
                                              {Property::ScaleY, "scaleY"},
                                              {Property::Alpha, "alpha"},
                                              {Property::Active, "active"},
                                              {Property::Color, "color"},
                                              {Property::Picture, "picture"}};

// Fills one of color, picture or number, as the property decides. A row such as [0.5, 1] has no
// third item and keeps the key's default easing.
AnimationTrack::Key ParseKey(const Json& row, Property property) {
  if (row.Items().size() < 2) throw JsonError(row.Dump() + " is not [time, value]");
  AnimationTrack::Key key{.time = row.Items()[0].AsFloat()};
  const Json& value = row[1];
  if (property == Property::Color) {
    key.color = ReadColor(value);
  } else if (property == Property::Picture) {
    key.picture = GetResources().FindPicture(value.AsString());
    if (!key.picture) throw JsonError("there is no picture " + value.Dump());
  } else {
    key.number = value.AsFloat();
  }
  if (row[2].IsNull()) return key;
  const auto easing = ParseEasing(row[2].AsString());
  if (!easing) throw JsonError("there is no easing " + row[2].Dump());
  key.easing = *easing;
  return key;
}

AnimationTrack ParseTrack(const std::string& name, const Json& keys) {
  // The last dot splits the name, so "body.arm.x" gives "body.arm" and the property x. With no
  // dot, npos + 1 wraps to 0 and the whole name is looked up, which the check below still refuses.
  const size_t dot = name.rfind('.');
  const auto property = FindByName<Property>(PROPERTIES, std::string_view(name).substr(dot + 1));
  if (dot == std::string::npos || !property || keys.Items().empty()) throw JsonError("bad track " + name);
  AnimationTrack track{name.substr(0, dot), *property};
  for (const Json& row : keys.Items()) track.keys.push_back(ParseKey(row, *property));
  // Keys of equal time stay in file order. ParseState relies on the sort when it takes the last
  // key's time as the track's end.
  std::ranges::stable_sort(track.keys, {}, &AnimationTrack::Key::time);
  return track;
}

AnimationState ParseState(const std::string& name, const Json& json) {
  AnimationState state{name, json.GetString("next"), 0, json.GetBool("loop"), json.GetBool("scatter")};
  for (const auto& [track, keys] : json["tracks"].Members()) {
    state.length =
        std::max(state.length, state.tracks.emplace_back(ParseTrack(track, keys)).keys.back().time);
  }
  // A given length replaces the one found from the tracks, even with a shorter one, but a later
  // event still stretches it: tracks to 0.8, length 0.5 and an event at 0.6 make 0.6.
  state.length = json.GetFloat("length", state.length);
  for (const Json& row : json.GetArray("events")) {
    state.events.push_back({row[size_t{0}].AsFloat(), row[1].AsString(), row[2].AsString()});
    state.length = std::max(state.length, state.events.back().time);
  }
  std::ranges::stable_sort(state.events, {}, &AnimationEvent::time);
  if (state.loop && state.length <= 0) throw JsonError("the looping state " + name + " has no length");
  return state;
}

}  // namespace

AnimationSet AnimationSet::Parse(const Json& json) {
  AnimationSet set{json.GetString("default")};
  for (const auto& [name, state] : json["states"].Members()) set.states.push_back(ParseState(name, state));
  for (const Json& row : json.GetArray("transitions")) {
    set.transitions.push_back({row.GetString("trigger"), row.GetString("parameter"), row.GetInt("equals"),
                               row.GetString("from"), row["to"].AsString()});
  }

  // Used once all the states are in, since a state's next may name one that comes later in the
  // file. An empty name passes unchecked.
  const auto check = [&set](const std::string& name) {
    if (!name.empty() && !set.Find(name)) throw JsonError("there is no animation state " + name);
  };
  check(set.defaultState);
  for (const AnimationState& state : set.states) check(state.next);
  for (const AnimationTransition& transition : set.transitions) {
    check(transition.from);
    check(transition.to);
  }
  return set;
}

// The pointer leads into this set's own states and must not outlive them; an unknown name gives
// null.
const AnimationState* AnimationSet::Find(std::string_view name) const {
  const auto state = std::ranges::find(states, name, &AnimationState::name);
  return state == states.end() ? nullptr : &*state;
}

}  // namespace bw
