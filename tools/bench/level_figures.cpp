#include <algorithm>

#include "bench/bench.h"
#include "engine/services.h"
#include "field/field_controller.h"
#include "harness/bot/autoplay.h"
#include "harness/bot/bot.h"
#include "harness/level_control.h"
#include "harness/rest.h"
#include "harness/shortcuts.h"
#include "harness/simulation.h"
#include "platform/display.h"
#include "platform/temp_folder.h"
#include "progress/game_constants.h"
#include "ui/windows/windows_controller.h"

namespace bw {
namespace {

constexpr int LEVELS = GameConstants::MAX_SEASON_COUNT * GameConstants::MAX_LEVEL_IN_SEASON;

// Plays until a window has opened and stands, and answers each frame's time for updating and for building its
// draw list. The bot's thinking is no part of the game, and is left out.
std::vector<double> TimeFramesOfAPlay(Simulation& game, Bot& bot) {
  std::vector<double> frames;
  while (true) {
    std::optional<CellSwap> move;
    if (WhatMoves().empty()) {
      if (WindowsController::GetInstance().WindowsCount() > 0) return frames;
      move = bot.ChooseMove(RequireField());
      if (!move) return frames;
    }
    frames.push_back(MillisecondsOf([&] {
      move ? SwapCells(game, move->from, move->to) : game.Step();
      game.BuildFrame();
    }));
  }
}

}  // namespace

// With every level passed and a store on disk, so that the save at a level's end is the largest there is.
void MeasureLevels() {
  const TempFolder folder;
  Simulation game({.dataFolder = folder.Path()});
  game.LaunchToMenu();
  game.BuildFrame();
  SkipLevels(LEVELS - 1);
  Bot bot;
  std::vector<double> openings;
  double busiest = 0;
  double longest = 0;
  for (const int number : SampleLevels(40)) {
    openings.push_back(MillisecondsOf([&] {
      StartLevel(game, number);
      game.BuildFrame();
    }));
    const std::vector<double> frames = TimeFramesOfAPlay(game, bot);
    busiest = std::max(busiest, Percentile(frames, 0.99));
    longest = std::max(longest, Percentile(frames, 1));
  }
  Report("frame_p99_ms", busiest, "ms");
  Report("frame_max_ms", longest, "ms");
  Report("level_open_ms", Percentile(openings, 1), "ms");
}

void MeasureSimulation() {
  Simulation game;
  game.LaunchToMenu();
  Bot bot;
  const double before = Time::SinceStart();
  const double elapsed = MillisecondsOf([&] {
    for (const int number : SampleLevels(100)) {
      StartLevel(game, number);
      Autoplay(game, bot);
    }
  });
  Report("sim_speedup", (Time::SinceStart() - before) * 1000 / elapsed, "x");
}

// Every fifth move and every closing window is drawn, so that the memory includes their textures.
void MeasureMemory() {
  Simulation game;
  game.LaunchToMenu();
  Bot bot;
  int played = 0;
  for (const int number : SampleLevels(200)) {
    StartLevel(game, number);
    do {
      GetDisplay().Present(game.BuildFrame());
    } while (Autoplay(game, bot, 5) == PlayEnd::Paused);
    game.Settle();
    GetDisplay().Present(game.BuildFrame());
    if (++played == 100) Report("rss_halfway_mb", ResidentMegabytes(), "MB");
  }
  const double resident = ResidentMegabytes();
  Report("rss_mb", resident, "MB");
  const double floor = FloorResidentMegabytes();
  Report("floor_rss_mb", floor, "MB");
  Report("rss_ratio", resident / floor, "x");
}

}  // namespace bw
