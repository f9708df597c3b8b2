#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <functional>
#include <random>

#include "base/text.h"
#include "boot/installation.h"
#include "engine/services.h"
#include "harness/error_log.h"
#include "harness/simulation.h"
#include "journeys/campaign.h"
#include "journeys/saved_store.h"
#include "platform/key_value_store.h"
#include "platform/temp_folder.h"

namespace bw {
namespace {

using Clock = std::chrono::steady_clock;

// What a playing child tells its parent through a pipe.
struct Report {
  enum Kind : char { Launched, Flushing, Saved, Failed } kind = Launched;
  // Of every entry in the store, as the child holds them.
  uint64_t digest = 0;
  int levelsWon = 0;
  char error[240] = {};
};

void Send(int pipe, Report report) {
  if (write(pipe, &report, sizeof report) != sizeof report) _exit(3);
}

[[noreturn]] void Fail(int pipe, std::string_view error) {
  Report report{Report::Failed};
  std::strncpy(report.error, std::string(error).c_str(), sizeof report.error - 1);
  Send(pipe, report);
  _exit(2);
}

// Starts the game on the folder and plays on until it is killed. Each flush is told before it starts and
// after it has succeeded, so that the parent knows which states the disk may hold.
[[noreturn]] void PlayForEver(const std::string& folder, int round, int pipe) {
  try {
    const ErrorLog errors;
    std::unique_ptr<Campaign> campaign;
    SimulationOptions options;
    options.dataFolder = folder;
    options.seed = round + 1;
    // Each start comes an hour after the last, as a player would come back.
    options.now = options.now + TimeSpan::FromHours(round);
    options.watchFlushes = [&](bool saved) {
      Send(pipe, {saved ? Report::Saved : Report::Flushing, DigestOf(GetStore()),
                  campaign ? campaign->LevelsWon() : -1});
    };
    Simulation game(options);
    campaign = std::make_unique<Campaign>(game);
    game.LaunchToMenu();
    if (!errors.All().empty()) Fail(pipe, errors.All().front());
    Send(pipe, {Report::Launched, DigestOf(GetStore()), campaign->LevelsWon()});
    while (true) {
      campaign->Step();
      if (!errors.All().empty()) Fail(pipe, errors.All().front());
    }
  } catch (const std::exception& error) {
    Fail(pipe, error.what());
  }
}

// Kills a playing game at random moments, and each time checks that the store holds what the game last
// saved, or what it was saving, and that the next start brings back that progress.
void KillAndRestart(int rounds) {
  const TempFolder folder;
  const std::string storePath = StorePath(folder.Path());
  std::mt19937 random(14);
  struct Known {
    uint64_t digest = 0;
    int levelsWon = 0;
  };
  Known saved{DigestOnDisk(storePath), 0};
  std::optional<Known> saving;
  int launches = 0;
  for (int round = 0; round < rounds; ++round) {
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(reports[0]);
      PlayForEver(folder.Path(), round, reports[1]);
    }
    close(reports[1]);

    // One start in five is cut short while it loads; the others after a moment of play.
    const bool whileLoading = round % 5 == 0;
    const auto someMilliseconds = [&](int most) { return std::chrono::milliseconds(random() % most); };
    auto deadline = Clock::now() + (whileLoading ? someMilliseconds(3000) : std::chrono::minutes(2));
    bool childEnded = false;
    const auto readReport = [&](int timeoutMs) {
      pollfd ready{reports[0], POLLIN, 0};
      if (poll(&ready, 1, timeoutMs) <= 0) return;
      Report report;
      if (read(reports[0], &report, sizeof report) != sizeof report) {
        childEnded = true;
        return;
      }
      switch (report.kind) {
        case Report::Launched:
          ++launches;
          EXPECT_EQ(report.levelsWon, saved.levelsWon) << "round " << round;
          if (!whileLoading) deadline = Clock::now() + someMilliseconds(4000);
          break;
        case Report::Flushing:
          saving = Known{report.digest, report.levelsWon};
          break;
        case Report::Saved:
          saved = {report.digest, report.levelsWon};
          saving.reset();
          break;
        case Report::Failed:
          ADD_FAILURE() << "round " << round << ": " << report.error;
          childEnded = true;
          break;
      }
    };
    while (!childEnded && Clock::now() < deadline) {
      readReport(static_cast<int>(
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count() + 1));
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    while (!childEnded) readReport(-1);
    close(reports[0]);
    if (testing::Test::HasFailure()) return;

    const uint64_t onDisk = DigestOnDisk(storePath);
    if (saving && onDisk == saving->digest) saved = *saving;
    ASSERT_EQ(onDisk, saved.digest) << "round " << round << ": neither what was saved nor what was saving";
    saving.reset();
  }
  EXPECT_GT(launches, rounds / 2);
  EXPECT_GT(saved.levelsWon, 0);
}

TEST(KilledGame, RestartsWithItsLastSavedProgress) {
  KillAndRestart(5);
}

TEST(LongKilledGame, RestartsWithItsLastSavedProgressAfter200Kills) {
  KillAndRestart(200);
}

}  // namespace
}  // namespace bw
