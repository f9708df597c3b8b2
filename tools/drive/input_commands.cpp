/*
 * Registers the commands that act as the player's hands and surroundings: passing time, taps,
 * drags, typing, keys, the wall clock, pausing and the network. Each handler reads its arguments
 * and hands them straight to the simulation or a service, leaving the reply as it was, so success
 * is answered by the bare "ok".
 */
#include <stdexcept>

#include "base/text.h"
#include "drive/driver.h"
#include "engine/engine.h"
#include "engine/services.h"
#include "harness/simulation.h"
#include "platform/network.h"

namespace bw {
namespace {

// Points are given in the pixels of a screenshot.
void Drag(Simulation& game, const Arguments& arguments, Json&) {
  game.Drag(game.PixelsToWorld({arguments.Float(0), arguments.Float(1)}),
            game.PixelsToWorld({arguments.Float(2), arguments.Float(3)}));
}

void MoveClock(Simulation& game, const Arguments& arguments, Json&) {
  // Parsed as a double because a float holds only 24 bits: 16777217 seconds would become 16777216.
  const auto seconds = ParseDouble(arguments.Word(0));
  if (!seconds) throw std::runtime_error(arguments.Word(0) + " is not a number");
  game.WallClock().Advance(TimeSpan::FromSeconds(*seconds));
}

}  // namespace

void AddInputCommands(Driver& driver) {
  driver.Add("wait",
             [](Simulation& game, const Arguments& arguments, Json&) { game.Wait(arguments.Float(0)); });
  driver.Add("settle", [](Simulation& game, const Arguments&, Json&) { game.Settle(); });
  // Takes the whole remainder, not the first word, so a name with spaces in it arrives in one
  // piece.
  driver.Add("tap", [](Simulation& game, const Arguments& arguments, Json&) { game.Tap(arguments.Rest()); });
  driver.Add("drag", Drag);
  driver.Add("type",
             [](Simulation& game, const Arguments& arguments, Json&) { game.Type(arguments.Rest()); });
  driver.Add("key", [](Simulation& game, const Arguments& arguments, Json&) { game.Key(arguments.Rest()); });
  driver.Add("clock", MoveClock);
  driver.Add("pause", [](Simulation& game, const Arguments&, Json&) { game.GetEngine().SetPaused(true); });
  driver.Add("resume", [](Simulation& game, const Arguments&, Json&) { game.GetEngine().SetPaused(false); });
  // Zero means unreachable and any other whole number means reachable.
  driver.Add("online", [](Simulation&, const Arguments& arguments, Json&) {
    GetNetwork().OverrideReachable(arguments.Int(0) != 0);
  });
}

}  // namespace bw
