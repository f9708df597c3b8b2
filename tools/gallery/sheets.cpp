/*
 * Drives simulated games to produce the families of contact sheets. Pictures and widgets are shown
 * directly on the stage of one simulation. Screens and windows are first photographed, each in a
 * simulation of its own, and the photographs are then laid out by a further simulation that starts
 * when those have ended. Errors that a simulation has gathered are turned into exceptions, mostly
 * after the picture concerned is on disk, so that it can be looked at.
 */
#include "gallery/sheets.h"

#include <stdexcept>

#include "app/text/lang_manager.h"
#include "base/json.h"
#include "base/text.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/services.h"
#include "gallery/contact_sheet.h"
#include "harness/shortcuts.h"
#include "harness/simulation.h"
#include "harness/window_samples.h"
#include "platform/display.h"
#include "platform/files.h"
#include "progress/user_data_holder.h"

namespace bw {
namespace {

// Throws the first error only; the later ones are usually worth reading once that is dealt with.
void RequireNoErrors(const Simulation& simulation) {
  const std::vector<std::string> errors = simulation.Errors();
  if (!errors.empty()) throw std::runtime_error(errors.front());
}

// The locale alone would not do: a first start never picks Korean, Turkish or Arabic.
void LaunchInLanguage(Simulation& simulation, std::string_view locale) {
  // Only the part before the underscore counts: "pt_BR" gives "pt". Without an underscore find
  // answers npos, and substr keeps the whole code.
  const auto language = LanguageOfIsoCode(locale.substr(0, locale.find('_')));
  if (!language) throw std::runtime_error(Format("There is no language \"{0}\"", locale));
  simulation.LaunchToMenu();
  // Both are set: the saved option and the language in use. This comes after the launch, whose own
  // choice of language it replaces.
  UserDataHolder::Options().Language = *language;
  LangManager::ChangeLanguage(*language);
}

// Keeps a screenshot as a file, and answers it as a picture for a sheet.
PicturePtr Photograph(Simulation& simulation, const std::filesystem::path& path) {
  simulation.Shot(path);
  return GetDisplay().DecodePicture(Files::Read(path).value());
}

std::vector<WindowType> ListedWindows(const SimulationOptions& options) {
  // Not named again, but it has to be running for GetResources below. It ends with this function,
  // before the caller starts a simulation for each sample.
  const Simulation simulation(options);
  std::vector<WindowType> types;
  for (const Json& row : GetResources().GetJson("config/windows.json").GetArray("windows")) {
    types.push_back(ParseEnum<WindowType>(row.GetString("type")).value());
  }
  return types;
}

}  // namespace

void WritePictureSheets(const SimulationOptions& options, const std::filesystem::path& folder) {
  Simulation simulation(options);
  Resources& resources = GetResources();
  for (const auto& entry : std::filesystem::directory_iterator(resources.PathOf("art"))) {
    // Loose files beside the folders belong to no group and get no sheet.
    if (!entry.is_directory()) continue;
    const std::string group = entry.path().filename();
    ContactSheet sheet("art_" + group);
    for (const std::string& name : resources.PictureNames(group))
      sheet.Add(name, resources.FindPicture(name));
    sheet.Write(simulation, folder);
  }
  // Checked once all the sheets are written, so an error in one group doesn't cost the others.
  RequireNoErrors(simulation);
}

void WriteWidgetSheets(const SimulationOptions& options, const std::filesystem::path& folder) {
  Simulation simulation(options);
  // Declared as a string, not left as a character pointer, so that "gallery/" + name below is a
  // concatenation.
  for (const std::string name : {"widgets", "lettering"}) {
    Node& sheet = Instantiate("gallery/" + name, GetScene().Stage());
    simulation.Wait(1);
    simulation.Shot(folder / (name + ".png"));
    sheet.Destroy();
  }
  RequireNoErrors(simulation);
}

void WriteScreenSheets(const SimulationOptions& options, const std::filesystem::path& folder) {
  struct View {
    // The name labels the cell and starts the file name; the screen is what is opened. Five views
    // open the same map and differ only in the levels passed.
    const char* name;
    const char* screen;
    int levelsPassed;
  };
  constexpr View VIEWS[] = {
      {"menu", "menu", 1},
      {"map_1", "map", 4},
      {"map_2", "map", 29},
      {"map_3", "map", 52},
      {"map_4", "map", 1277},
      {"map_5", "map", 5299},
      {"collection", "collection", 187},
  };
  std::filesystem::create_directories(folder / "screens");
  for (const auto& [width, height] : {std::pair{720, 1280}, {540, 1170}, {1280, 800}}) {
    // A copy, since the sheet itself is laid out further down at the size the caller asked for.
    SimulationOptions sized = options;
    sized.width = width;
    sized.height = height;
    ContactSheet sheet(Format("screens_{0}x{1}", width, height));
    for (const View& view : VIEWS) {
      // A new game for each view, so that levels skipped for one don't add to those of the next.
      Simulation simulation(sized);
      LaunchInLanguage(simulation, options.locale);
      SkipLevels(view.levelsPassed);
      OpenScreen(simulation, view.screen);
      const std::string file = Format("{0}_{1}x{2}.png", view.name, width, height);
      sheet.Add(view.name, Photograph(simulation, folder / "screens" / file));
      RequireNoErrors(simulation);
    }
    Simulation simulation(options);
    sheet.Write(simulation, folder);
  }
}

void WriteWindowSheets(const SimulationOptions& options, const std::filesystem::path& folder) {
  // Long enough for stars to land and rewards to fly.
  constexpr float SECONDS_TO_OPEN = 3;
  std::filesystem::create_directories(folder / "windows");
  const WindowSamples samples;
  ContactSheet sheet("windows");
  std::vector<std::string> failures;
  for (const WindowType type : ListedWindows(options)) {
    for (int sample = 0; sample < samples.Count(type); ++sample) {
      // The first sample has the bare name and the second ends in _1, unlike the pages of a sheet,
      // where the second ends in _2.
      const std::string name = Format(sample == 0 ? "{0}" : "{0}_{1}", NameOf(type), sample);
      try {
        Simulation simulation(options);
        LaunchInLanguage(simulation, options.locale);
        samples.Open(type, sample);
        simulation.Wait(SECONDS_TO_OPEN);
        // Added before the errors are checked: a window that merely logs an error appears both on
        // the sheet and among the failures. One that throws earlier is only among the failures.
        sheet.Add(name, Photograph(simulation, folder / "windows" / (name + ".png")));
        RequireNoErrors(simulation);
      } catch (const std::exception& failure) {
        failures.push_back(name + ": " + failure.what());
      }
    }
  }
  Simulation simulation(options);
  sheet.Write(simulation, folder);
  // Thrown last, so that one run writes the sheets and names all the windows that failed.
  if (!failures.empty()) throw std::runtime_error("these windows failed:\n" + Join(failures, "\n"));
}

}  // namespace bw
