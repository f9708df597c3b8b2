/*
 * Command line of the gallery tool: it parses the options, then runs one family of sheets, or all
 * of them in turn, into one folder that it creates if need be.
 */
#include <map>

#include "boot/command_line.h"
#include "gallery/sheets.h"
#include "harness/simulation.h"

int main(int argc, char** argv) {
  // The keys are also the values that --only accepts, and their alphabetical order is the order of
  // writing.
  const std::map<std::string, decltype(&bw::WritePictureSheets)> families{
      {"pictures", bw::WritePictureSheets},
      {"widgets", bw::WriteWidgetSheets},
      {"screens", bw::WriteScreenSheets},
      {"windows", bw::WriteWindowSheets},
  };

  bw::SimulationOptions options{.width = 1080, .height = 1920};
  std::string folder;
  std::string only;
  CLI::App app("Writes PNG contact sheets of the game's pictures and interface.", "gallery");
  app.add_option("OUT_DIR", folder, "Where the sheets go")->required();
  app.add_option("--language", options.locale, "A two-letter language code");
  app.add_option("--only", only, "One family of sheets")->check(CLI::IsMember(families));
  return bw::RunProgram(app, argc, argv, [&] {
    std::filesystem::create_directories(folder);
    for (const auto& [name, write] : families) {
      if (only.empty() || only == name) write(options, folder);
    }
    return 0;
  });
}
