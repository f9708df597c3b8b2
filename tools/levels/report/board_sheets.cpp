/*
 * Picks levels spread evenly over the chosen ones, has workers open them in a game and save
 * screenshots, and then writes SVG sheets of up to 32 levels. The sheets refer to the screenshots
 * by path, so the boards folder has to stay beside them.
 */
#include "levels/report/board_sheets.h"

#include <memory>

#include "base/text.h"
#include "levels/commands.h"
#include "levels/level_files.h"
#include "levels/trial/play_tester.h"
#include "levels/workers.h"
#include "platform/files.h"

namespace bw {
namespace {

constexpr int SHOT_WIDTH = 360;
constexpr int SHOT_HEIGHT = 640;
constexpr int COLUMNS = 8;
constexpr int ROWS = 4;

// The strips of a screenshot that go on a sheet: the moves and goals, and the board.
struct Strip {
  int top;
  int height;
};
constexpr Strip STRIPS[] = {{4, 106}, {166, 342}};
constexpr int CELL_HEIGHT = STRIPS[0].height + STRIPS[1].height + 6;

// Relative to the report's folder: saving joins it to that folder, while the sheets, which lie
// there, use it as it stands.
std::string ShotName(int level) {
  return Format("boards/level_{0:0000}.png", level);
}

std::string LayOut(std::span<const int> levels) {
  std::string svg = Format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}">)",
                           COLUMNS * SHOT_WIDTH, ROWS * CELL_HEIGHT);
  for (int n = 0; const int level : levels) {
    int y = n / COLUMNS * CELL_HEIGHT;
    // The nested svg's viewBox cuts the strip out of the whole screenshot at its full scale. For n
    // = 10 the cell starts at x 720 and y 454.
    for (const Strip& strip : STRIPS) {
      svg += Format(R"(<svg x="{0}" y="{1}" width="{2}" height="{3}" viewBox="0 {4} {2} {3}">)",
                    n % COLUMNS * SHOT_WIDTH, y, SHOT_WIDTH, strip.height, strip.top);
      svg += Format("<image href=\"{0}\" width=\"{1}\" height=\"{2}\"/></svg>\n", ShotName(level), SHOT_WIDTH,
                    SHOT_HEIGHT);
      y += strip.height;
    }
    ++n;
  }
  return svg + "</svg>\n";
}

}  // namespace

void WriteBoardSheets(const LevelsOptions& options, const ReportOptions& report) {
  const size_t count = std::min<size_t>(report.boards, options.levels.size());
  std::vector<int> levels;
  // With 32 boards for 100 levels this takes positions 0, 3, 6 and so on up to 96. As count is at
  // most the list's size, no position comes twice.
  for (size_t n = 0; n < count; ++n) levels.push_back(options.levels[n * options.levels.size() / count]);

  Files::MakeFolders(report.folder + "/boards");
  RunOnWorkers("Photographing", levels, options.workers, [&report]() -> LevelJob {
    // The returned job shares ownership of the game, so one launch serves all the levels that the
    // job is given.
    const auto game = std::make_shared<Simulation>(
        SimulationOptions{.fps = 10, .width = SHOT_WIDTH, .height = SHOT_HEIGHT});
    game->LaunchToMenu();
    return [&report, game](int level) {
      StartBuiltInLevel(*game, level);
      game->Wait(3);
      game->Shot(Files::Join(report.folder, ShotName(level)));
      return Json();
    };
  });

  constexpr size_t PER_SHEET = COLUMNS * ROWS;
  for (size_t first = 0; first < count; first += PER_SHEET) {
    WriteFile(Format("{0}/sheet_{1}.svg", report.folder, first / PER_SHEET + 1),
              LayOut(std::span(levels).subspan(first, std::min(PER_SHEET, count - first))));
  }
}

}  // namespace bw
