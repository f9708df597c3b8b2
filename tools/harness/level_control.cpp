/*
 * Gets a level onto the screen and then works its field. The starters all end in Start, which
 * loads the level, starts the battle and waits for the new field; a level of one's own is first
 * given to the level loader as a season that overrides. Swaps and taps turn cells into world
 * points through PointOf, which throws for a bad cell or when no level is being played.
 */
#include "harness/level_control.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "app/app_controller.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/services.h"
#include "field/field_controller.h"
#include "harness/simulation.h"
#include "level/task_controller.h"
#include "level_data/level_loader.h"
#include "level_data/seasons_json_parser.h"

namespace bw {
namespace {

constexpr int LEVELS_IN_SEASON = 20;
// An index from 0, as Start takes it; the season's own number is one higher, 251.
constexpr int GUEST_SEASON = 250;

// An empty name, the logo or the preloader means that start-up has not reached the menu; on other
// screens the game goes on as it stands.
AppController& LoadedApp(Simulation& game) {
  const std::string& screen = GetScene().ScreenName();
  if (screen.empty() || screen == AppController::LOGO_SCENE_NAME ||
      screen == AppController::PRELOADER_SCENE_NAME)
    game.LaunchToMenu();
  return AppController::GetInstance();
}

void Start(Simulation& game, AppController& app, int season, int level) {
  // Throws for a level that does not exist, while the old screen still stands.
  app.LoadLevel(season, level);
  app.ResetSpecialSeason();
  app.currentSeason = season;
  app.currentLevel = level;
  const Ref<FieldController> previous = FieldController::Instance();
  app.StartBattle();
  // The old field has to be gone first, since it would otherwise pass for the new one while it
  // still stands.
  const auto isBuilt = [&previous] {
    return !previous && FieldController::Instance() && FieldController::Instance()->IsStarted();
  };
  if (!game.WaitUntil(isBuilt, 10)) throw std::runtime_error("The level did not start");
}

void StartGuest(Simulation& game, Season season) {
  AppController& app = LoadedApp(game);
  season.number = GUEST_SEASON + 1;
  app.GetLevelLoader().OverrideSeason(std::move(season));
  Start(game, app, GUEST_SEASON, 0);
}

Vec2 PointOf(ItemCoords cell) {
  if (!cell.IsValid()) throw std::runtime_error(cell.ToString() + " is not on the field");
  return RequireField().WorldPositionOf(cell);
}

}  // namespace

void StartLevel(Simulation& game, int number) {
  if (number < 1) throw std::runtime_error("Levels count from 1");
  // Number 45 becomes season 2, level 4, both counted from 0: 44 / 20 and 44 % 20.
  Start(game, LoadedApp(game), (number - 1) / LEVELS_IN_SEASON, (number - 1) % LEVELS_IN_SEASON);
}

void StartLevel(Simulation& game, const SeasonLevel& level) {
  // Twice, so that there is a next level to go on to.
  StartGuest(game, {.levels = {level, level}});
}

void StartLevelAs(Simulation& game, const SeasonLevel& level, int number) {
  Season season;
  season.number = (number - 1) / LEVELS_IN_SEASON + 1;
  // The level fills each place up to its own: for 45, season number 3 gets five copies, and the
  // fifth is played.
  season.levels.assign((number - 1) % LEVELS_IN_SEASON + 1, level);
  LoadedApp(game).GetLevelLoader().OverrideSeason(std::move(season));
  StartLevel(game, number);
}

void StartLevelFile(Simulation& game, const std::string& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("Cannot read " + path);
  std::ostringstream text;
  text << file.rdbuf();
  StartGuest(game, SeasonsJsonParser::ParseSeasonText(text.str()));
}

FieldController& RequireField() {
  FieldController* field = FieldController::Instance();
  if (!field || !field->IsStarted()) throw std::runtime_error("No level is being played");
  return *field;
}

bool IsFieldAtRest() {
  const FieldController* field = FieldController::Instance();
  // A screen without a field counts as at rest, or WhatMoves would report a moving field there.
  if (!field) return true;
  // A step stands still while a bribe is on offer, and for good once that has lost the level.
  const TaskController& tasks = *field->TaskController;
  return !field->IsBusy() || tasks.openedBribeWindow || tasks.GetIsLooseState();
}

void SwapCells(Simulation& game, ItemCoords from, ItemCoords to) {
  // Both points are worked out before the press, so that a bad cell throws without leaving the
  // pointer down.
  const Vec2 start = PointOf(from);
  const Vec2 end = PointOf(to);
  GetInput().PointerDown(start);
  GetInput().PointerMove(end);
  GetInput().PointerUp(end);
  game.Step();
}

void TapCell(Simulation& game, ItemCoords cell) {
  game.TapAt(PointOf(cell));
}

Json GoalsLeft(const TaskController& tasks) {
  Json goals = Json::Object();
  for (const auto& [goal, left] : tasks.GetTaskValues()) goals.Set(std::string(NameOf(goal)), left);
  return goals;
}

Json FieldState() {
  const FieldController& field = RequireField();
  const TaskController& tasks = *field.TaskController;
  std::vector<Json> rows;
  for (int row = 0; row < FIELD_SIZE; ++row) {
    std::vector<std::string> names;
    for (int column = 0; column < FIELD_SIZE; ++column) {
      // A cell without an item gives an empty name, so each row keeps FIELD_SIZE names and the
      // index is the column.
      const BaseItem* item = field.GetBaseItem({column, row});
      names.emplace_back(item ? NameOf(item->Type) : "");
    }
    rows.push_back(Json::ArrayOf(names));
  }
  return Json::Object({{"moves", tasks.GetCurrentMoves()},
                       {"score", tasks.GetPoints()},
                       {"goals", GoalsLeft(tasks)},
                       {"locked", field.GetInputLockedState()},
                       {"cells", Json::ArrayOf(rows)}});
}

}  // namespace bw
