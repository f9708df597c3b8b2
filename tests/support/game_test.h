#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "harness/error_log.h"
#include "harness/simulation.h"
#include "platform/temp_folder.h"

namespace bw {

// A test with the real engine and a data folder of its own. Any logged error that it has not taken fails it.
class GameTest : public testing::Test {
 protected:
  GameTest();
  ~GameTest() override;

  // The engine with an empty stage. Set `options` first. Each of these two quits a game that is running, so a
  // second call is a restart on the same data folder.
  Simulation& StartEngine();
  // The game, loaded and standing in the menu.
  Simulation& StartGame();
  void QuitGame();

  // An asset's document as the running engine keeps it, for spoiling before its first use.
  static Json& AssetJson(std::string_view path);

  // Expects that an error with this text was logged, and forgets all errors so far.
  void ExpectError(std::string_view part);

  SimulationOptions options;
  std::unique_ptr<Simulation> game;

 private:
  ErrorLog _errors;
  TempFolder _folder;
};

}  // namespace bw
