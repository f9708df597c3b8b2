#include "drive/driver.h"
#include "engine/scene/scene.h"
#include "engine/services.h"
#include "harness/simulation.h"

namespace bw {
namespace {

void TellState(Simulation& game, const Arguments&, Json& reply) {
  reply.Set("screen", GetScene().ScreenName());
  reply.Set("buttons", Json::ArrayOf(game.Buttons()));
  reply.Set("texts", Json::ArrayOf(game.Texts()));
  reply.Set("errors", Json::ArrayOf(game.Errors()));
}

}  // namespace

void AddStateCommands(Driver& driver) {
  driver.Add("state", TellState);
  driver.Add("shot",
             [](Simulation& game, const Arguments& arguments, Json&) { game.Shot(arguments.Rest()); });
}

}  // namespace bw
