#include <optional>

#include "base/text.h"
#include "bench/bench.h"
#include "bench/peer.h"
#include "engine/services.h"
#include "field/field_controller.h"
#include "harness/bot/bot.h"
#include "harness/level_control.h"
#include "harness/rest.h"
#include "harness/shortcuts.h"
#include "harness/simulation.h"
#include "platform/display.h"
#include "platform/draw_list.h"
#include "platform/temp_folder.h"
#include "progress/game_constants.h"
#include "ui/windows/windows_controller.h"

// The figures that are measured against the floor: a bare window on the game's own backend, drawing a
// backdrop and 250 blended sprites. The game and the floor take turns in one run, so that a busy machine
// slows both alike, and each ratio is the median of the rounds' ratios.
namespace bw {
namespace {

constexpr int ROUNDS = 5;
constexpr int FRAMES_PER_ROUND = 240;

double Median(const std::vector<double>& samples) {
  return Percentile(samples, 0.5);
}

std::string FloorProgram() {
  return ProgramBesideMe("floor");
}

std::string BenchProgram() {
  return ProgramBesideMe("bench");
}

// The level whose field, a second after it opens, draws the most triangles.
int BusiestLevel(Simulation& game) {
  int busiest = 1;
  std::size_t most = 0;
  for (const int number : SampleLevels(40)) {
    StartLevel(game, number);
    game.Wait(1);
    if (const std::size_t indices = game.BuildFrame().indices.size(); indices > most) {
      most = indices;
      busiest = number;
    }
  }
  return busiest;
}

// One drawn frame of play: the bot's thinking is no part of the game, and is left out. A level that has ended
// is started again.
std::vector<double> TimeDrawnFrames(Simulation& game, Bot& bot, int level, int count) {
  std::vector<double> frames;
  while (static_cast<int>(frames.size()) < count) {
    std::optional<CellSwap> move;
    if (WhatMoves().empty()) {
      if (WindowsController::GetInstance().WindowsCount() == 0) move = bot.ChooseMove(RequireField());
      if (!move) {
        StartLevel(game, level);
        continue;
      }
    }
    frames.push_back(MillisecondsOf([&] {
      move ? SwapCells(game, move->from, move->to) : game.Step();
      GetDisplay().Present(game.BuildFrame());
    }));
  }
  return frames;
}

}  // namespace

std::vector<int> SampleLevels(int count) {
  constexpr int LEVELS = GameConstants::MAX_SEASON_COUNT * GameConstants::MAX_LEVEL_IN_SEASON;
  std::vector<int> numbers;
  for (int i = 0; i < count; ++i) numbers.push_back(1 + (LEVELS - 1) * i / (count - 1));
  return numbers;
}

// From starting the program to the menu's first complete frame, with a new player's data folder on disk,
// against the floor's start to its first frame.
void MeasureStart() {
  std::vector<double> game;
  std::vector<double> floor;
  std::vector<double> ratios;
  for (int round = 0; round < ROUNDS; ++round) {
    floor.push_back(Peer({FloorProgram()}).MillisecondsToReady());
    game.push_back(Peer({BenchProgram(), "--serve", "start"}).MillisecondsToReady());
    ratios.push_back(game.back() / floor.back());
  }
  // The first round paints everything, as a new player's first start does; later starts find it painted.
  Report("start_first_ms", game.front(), "ms");
  Report("start_ms", Median(game), "ms");
  Report("floor_start_ms", Median(floor), "ms");
  Report("start_ratio", Median(ratios), "x");
}

void ServeStart() {
  const TempFolder folder;
  // The window opens as the game starts, as it does in the game.
  Simulation game({.dataFolder = folder.Path(), .drawsSoon = true});
  game.LaunchToMenu();
  // The first frame that leaves nothing out, shown as the player would see it.
  do {
    GetDisplay().Present(game.BuildFrame());
  } while (GetDisplay().IsLoading());
  ServeCommands([](const std::string&) { return std::string("nothing to do"); });
}

// The busiest level played, each frame updated, listed, drawn and finished, against the floor's frame.
void MeasureDrawnFrames() {
  Peer floor({FloorProgram()});
  Peer game({BenchProgram(), "--serve", "drawing"});
  std::vector<double> floorFrames;
  std::vector<double> gameFrames;
  std::vector<double> ratios;
  const std::string command = Format("draw {0}", FRAMES_PER_ROUND);
  for (int round = 0; round < ROUNDS; ++round) {
    floorFrames.push_back(floor.AskNumber(command));
    gameFrames.push_back(game.AskNumber(command));
    ratios.push_back(gameFrames.back() / floorFrames.back());
  }
  Report("draw_level", game.AskNumber("level"), "");
  Report("draw_ms", Median(gameFrames), "ms");
  Report("floor_frame_ms", Median(floorFrames), "ms");
  Report("draw_ratio", Median(ratios), "x");
}

void ServeDrawing() {
  Simulation game;
  game.LaunchToMenu();
  SkipLevels(GameConstants::MAX_SEASON_COUNT * GameConstants::MAX_LEVEL_IN_SEASON - 1);
  const int level = BusiestLevel(game);
  Bot bot;
  StartLevel(game, level);
  // The first frames paint the level's pictures, which the rounds are not about.
  TimeDrawnFrames(game, bot, level, FRAMES_PER_ROUND);
  ServeCommands([&](const std::string& command) {
    if (command.starts_with("level")) return Format("{0}", level);
    const int frames = std::stoi(command.substr(command.find(' ') + 1));
    return Format("{0:0.####}", Median(TimeDrawnFrames(game, bot, level, frames)));
  });
}

double FloorResidentMegabytes() {
  Peer floor({FloorProgram()});
  floor.AskNumber(Format("draw {0}", FRAMES_PER_ROUND));
  return floor.AskNumber("rss");
}

}  // namespace bw
