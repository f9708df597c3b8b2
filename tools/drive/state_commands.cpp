/*
 * Reports what the game shows and holds, opens sample windows and takes screenshots. The state
 * command gathers its reply from the scene, the windows, the simulation and, during a level, the
 * field. It steps no frame itself, so the parts of one reply describe the same moment. Before the
 * windows controller exists, the window lists are empty instead of failing, while opening a window
 * is refused.
 */
#include <stdexcept>

#include "drive/driver.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/services.h"
#include "field/field_controller.h"
#include "field/tile_pool_controller.h"
#include "harness/controls.h"
#include "harness/field_detail.h"
#include "harness/field_trace.h"
#include "harness/level_control.h"
#include "harness/simulation.h"
#include "harness/window_samples.h"

namespace bw {
namespace {

Json OpenWindows() {
  Json kinds = Json::Array();
  if (!WindowsController::HasInstance()) return kinds;
  for (const WindowType type : WindowsController::GetInstance().OpenWindowTypes()) kinds.Add(NameOf(type));
  return kinds;
}

// In the order of `windows`. A window grows from a smaller scale as it opens, and shrinks as it closes.
Json WindowScales() {
  Json scales = Json::Array();
  if (!WindowsController::HasInstance()) return scales;
  const WindowsController& windows = WindowsController::GetInstance();
  const std::vector<WindowType> types = windows.OpenWindowTypes();
  const std::vector<const BaseWindow*> open = windows.OpenWindows();
  // Types and windows are two lists matched by index, so both are taken together with nothing run
  // in between. An entry without a window still gets its place, with a scale of 0, which keeps
  // this list level with "windows".
  for (size_t index = 0; index < open.size(); ++index) {
    const float scale = open[index] ? open[index]->GetNode().scale.x : 0;
    scales.Add(Json::Object({{"kind", NameOf(types[index])}, {"scale", scale}}));
  }
  return scales;
}

Json Labels() {
  Json labels = Json::Array();
  for (const auto& [control, text] : VisibleLabels()) {
    // A text that belongs to no control gets a JSON null, which a caller can tell from a name.
    labels.Add(Json::Object({{"control", control.empty() ? Json() : Json(control)}, {"text", text}}));
  }
  return labels;
}

// A clip as the game names it: ".../audio/effects/click.ogg" is "effects/click".
Json SoundsHeard(Simulation& game) {
  Json clips = Json::Array();
  for (const std::string& path : game.TakeHeardSounds()) {
    const size_t folder = path.rfind("/audio/");
    // For "/x/audio/effects/click.ogg" the folder is found at 2, so start is 2 + 7 = 9. The dot is
    // at 22, and the 13 characters between are "effects/click". A path without that folder is kept
    // from its beginning.
    const size_t start = folder == std::string::npos ? 0 : folder + std::string_view("/audio/").size();
    const size_t dot = path.rfind('.');
    // A dot before start belongs to a folder's name, not to an extension, so the clip's name then
    // runs to the end. Without that test, dot - start would wrap round as an unsigned number.
    clips.Add(path.substr(start, dot == std::string::npos || dot < start ? std::string::npos : dot - start));
  }
  return clips;
}

Json TellField(const Simulation& game, FieldController& field) {
  Json state = FieldState();
  state.Set("detail", FieldDetail(field));
  state.Set("pool", field.PoolController->FreeCount());
  state.Set("hint", HintCells(field));
  state.Set("trace", game.Trace().Entries());
  return state;
}

// window KIND [SAMPLE]
void OpenWindow(Simulation& game, const Arguments& arguments, Json&) {
  // The kind is checked before the controller, so an unknown kind is reported as such even while
  // the game is loading. The sample falls back to 0.
  const auto type = ParseEnum<WindowType>(arguments.Word(0));
  if (!type) throw std::runtime_error("There is no window " + arguments.Word(0));
  if (!WindowsController::HasInstance()) throw std::runtime_error("The game has not loaded yet");
  WindowSamples().Open(*type, arguments.Count() > 1 ? arguments.Int(1) : 0);
  // Runs one frame with the window asked for, so the reply goes out after the game has had a step
  // to act on it.
  game.Step();
}

void TellState(Simulation& game, const Arguments&, Json& reply) {
  reply.Set("screen", GetScene().ScreenName());
  reply.Set("windows", OpenWindows());
  reply.Set("buttons", Json::ArrayOf(game.Buttons()));
  reply.Set("texts", Json::ArrayOf(game.Texts()));
  reply.Set("errors", Json::ArrayOf(game.Errors()));
  reply.Set("windowScales", WindowScales());
  reply.Set("labels", Labels());
  reply.Set("links", Json::ArrayOf(game.GetVirtualDevice().openedLinks));
  reply.Set("sounds", SoundsHeard(game));
  // The "field" key is there only while a field exists and has started. Callers must test for the
  // key, as it is left out rather than set to null.
  if (FieldController* field = FieldController::Instance(); field && field->IsStarted())
    reply.Set("field", TellField(game, *field));
}

}  // namespace

void AddStateCommands(Driver& driver) {
  driver.Add("state", TellState);
  driver.Add("window", OpenWindow);
  // The whole remainder goes to Shot, so spaces in it are kept.
  driver.Add("shot",
             [](Simulation& game, const Arguments& arguments, Json&) { game.Shot(arguments.Rest()); });
}

}  // namespace bw
