#pragma once

#include <string>

// Ways to get somewhere in a running game without playing there.
namespace bw {

class Simulation;

// Starts over with that many levels won with three stars, and with every gift, bag and offer taken and the
// events' briefings seen, so that no window greets the player on the map.
void SkipLevels(int count);
// Loads the screen and runs until it stands.
void OpenScreen(Simulation& simulation, std::string screen);
// Goes back to the map as a player would, pressing only what is on the screen: it closes windows, leaves the
// level and the collection, and plays from the menu. Throws, naming what stands, at a dead end or when the
// map is more than `mostTaps` away.
void WalkToTheMap(Simulation& simulation, int mostTaps = 40);

}  // namespace bw
