#pragma once

#include "support/game_test.h"
#include "support/sandbox_process.h"

namespace bw {

// A test whose game is pointed at a sandbox of its own.
class SandboxTest : public GameTest {
 protected:
  SandboxTest() { options.configFile = sandbox.ConfigFile(); }
  ~SandboxTest() override { QuitGame(); }

  SandboxProcess sandbox;
};

}  // namespace bw
