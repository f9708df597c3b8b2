#include "gallery/sheets.h"

#include <stdexcept>

#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/services.h"
#include "gallery/contact_sheet.h"
#include "harness/simulation.h"

namespace bw {
namespace {

void RequireNoErrors(const Simulation& simulation) {
  const std::vector<std::string> errors = simulation.Errors();
  if (!errors.empty()) throw std::runtime_error(errors.front());
}

}  // namespace

void WritePictureSheets(const SimulationOptions& options, const std::filesystem::path& folder) {
  Simulation simulation(options);
  Resources& resources = GetResources();
  for (const auto& entry : std::filesystem::directory_iterator(resources.PathOf("art"))) {
    if (!entry.is_directory()) continue;
    const std::string group = entry.path().filename();
    ContactSheet sheet("art_" + group);
    for (const std::string& name : resources.PictureNames(group))
      sheet.Add(name, resources.FindPicture(name));
    sheet.Write(simulation, folder);
  }
  RequireNoErrors(simulation);
}

void WriteWidgetSheets(const SimulationOptions& options, const std::filesystem::path& folder) {
  Simulation simulation(options);
  for (const std::string name : {"widgets", "lettering"}) {
    Node& sheet = Instantiate("gallery/" + name, GetScene().Stage());
    simulation.Wait(1);
    simulation.Shot(folder / (name + ".png"));
    sheet.Destroy();
  }
  RequireNoErrors(simulation);
}

}  // namespace bw
