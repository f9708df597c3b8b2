/*
 * Reads all arrangements from the template in Bind, after which Init can switch between them by
 * index, counted from 0.
 */
#include "level/windows/objects_position_controller.h"

#include "base/json.h"
#include "engine/scene/binder.h"

namespace bw {

void ObjectsPositionController::Bind(Binder& bind) {
  for (const Json& group : bind.Properties()["groups"].Items()) {
    auto& places = _groups.emplace_back();
    for (const auto& [name, position] : group.Members()) {
      Place& place = places.emplace_back();
      bind.Child(place.node, name);
      place.position = {position[0].AsFloat(), position[1].AsFloat()};
    }
  }
}

// Hides the nodes of all groups before it shows any: in a single pass, a later group could hide a
// node that it shares with the chosen one.
void ObjectsPositionController::Init(size_t index) {
  for (const auto& group : _groups) {
    for (const Place& place : group) place.node->SetActive(false);
  }
  for (const Place& place : _groups.at(index)) {
    place.node->position = place.position;
    place.node->SetActive(true);
  }
}

}  // namespace bw
