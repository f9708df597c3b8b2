#include <CLI/CLI.hpp>
#include <iostream>
#include <map>

#include "harness/simulation.h"
#include "sheets.h"

int main(int argc, char** argv) {
  const std::map<std::string, decltype(&bw::WritePictureSheets)> families{
      {"pictures", bw::WritePictureSheets},
      {"widgets", bw::WriteWidgetSheets},
  };

  bw::SimulationOptions options{.width = 1080, .height = 1920};
  std::string folder;
  std::string only;
  CLI::App app("Writes PNG contact sheets of the game's pictures and interface.");
  app.add_option("OUT_DIR", folder, "Where the sheets go")->required();
  app.add_option("--language", options.locale, "A two-letter language code");
  app.add_option("--only", only, "One family of sheets")->check(CLI::IsMember(families));
  CLI11_PARSE(app, argc, argv);

  try {
    std::filesystem::create_directories(folder);
    for (const auto& [name, write] : families) {
      if (only.empty() || only == name) write(options, folder);
    }
  } catch (const std::exception& failure) {
    std::cerr << "gallery: " << failure.what() << '\n';
    return 1;
  }
}
