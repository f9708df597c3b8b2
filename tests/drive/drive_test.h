#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>

#include "drive/driver.h"
#include "support/game_test.h"
#include "support/sandbox_test.h"

namespace bw {

// Works the game through drive's own lines, as a script outside would.
template <class Base>
class DrivenTest : public Base {
 protected:
  // Launches the game, as drive does, and waits for the first window.
  void Launch() {
    this->StartEngine().Launch();
    _driver = std::make_unique<Driver>(*this->game);
    Run("settle");
  }

  // The reply to a line that must succeed.
  Json Run(const std::string& line) {
    Json reply = _driver->Run(line);
    if (!reply.GetBool("ok")) throw std::runtime_error(line + ": " + reply.Dump());
    return reply;
  }
  // The error of a line that must fail.
  std::string Fail(const std::string& line) {
    const Json reply = _driver->Run(line);
    if (reply.GetBool("ok")) throw std::runtime_error(line + " did not fail");
    return reply.GetString("error");
  }
  Json State() { return Run("state"); }

 private:
  std::unique_ptr<Driver> _driver;
};

using DriveTest = DrivenTest<GameTest>;
using SandboxDriveTest = DrivenTest<SandboxTest>;

}  // namespace bw
