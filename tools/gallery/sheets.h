#pragma once

#include <filesystem>

// Each of these starts a game of its own and writes one family of sheets into the folder. They throw when
// the game logs an error, so a faulty picture or template does not pass unnoticed.
namespace bw {

struct SimulationOptions;

// Every picture, a sheet to each folder of assets/art.
void WritePictureSheets(const SimulationOptions& options, const std::filesystem::path& folder);
// The kit's widgets, and lettering in every script.
void WriteWidgetSheets(const SimulationOptions& options, const std::filesystem::path& folder);
// Every sample of every window, over the menu; each is also kept at full size in windows/. The sheets are
// written even when some windows fail.
void WriteWindowSheets(const SimulationOptions& options, const std::filesystem::path& folder);
// The menu, the five landscapes of the map and the collection, each in a phone's, a tall and a wide window.
void WriteScreenSheets(const SimulationOptions& options, const std::filesystem::path& folder);

}  // namespace bw
