/*
 * Runs one real engine at a time for a test, on a temporary data folder that every restart shares,
 * and fails the test over logged errors that it has not taken.
 */
#include "support/game_test.h"

#include <gmock/gmock.h>

#include "engine/resources/resources.h"
#include "engine/services.h"

namespace bw {

GameTest::GameTest() {
  options.dataFolder = _folder.Path();
}

GameTest::~GameTest() {
  // Quitting comes first, so errors logged during shutdown count too.
  QuitGame();
  EXPECT_THAT(_errors.All(), testing::IsEmpty());
}

Simulation& GameTest::StartEngine() {
  QuitGame();
  game = std::make_unique<Simulation>(options);
  return *game;
}

Simulation& GameTest::StartGame() {
  StartEngine().LaunchToMenu();
  return *game;
}

void GameTest::QuitGame() {
  game.reset();
}

Json& GameTest::AssetJson(std::string_view path) {
  return const_cast<Json&>(GetResources().GetJson(path));
}

void GameTest::ExpectError(std::string_view part) {
  // The running game and the test's own log are cleared separately.
  if (game) game->ClearErrors();
  EXPECT_THAT(_errors.All(), testing::Contains(testing::HasSubstr(std::string(part))));
  _errors.Clear();
}

}  // namespace bw
