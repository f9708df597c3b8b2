#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <set>

#include "platform/desktop/sqlite_store.h"
#include "platform/files.h"
#include "platform/temp_folder.h"

namespace bw {
namespace {

class StoreTest : public testing::Test {
 protected:
  TempFolder folder;
  std::string path = folder.Path("store.db");
};

TEST_F(StoreTest, KeepsEntriesAcrossRunsAndToItself) {
  const std::string bytes("a\0\xFF'; --", 7);
  {
    SqliteStore store(path);
    store.SetString(bytes, bytes);
    store.SetString("empty", "");
    store.SetInt("gone", 1);
    EXPECT_TRUE(store.Flush());
    store.Delete("gone");
    store.SetInt("number", -5);

    for (const std::string& name : Files::List(folder.Path())) {
      struct stat status{};
      stat(folder.Path(name).c_str(), &status);
      EXPECT_EQ(status.st_mode & 0777, 0600u) << name;
    }
  }
  SqliteStore store(path);
  EXPECT_EQ(store.Keys(), (std::vector<std::string>{bytes, "empty", "number"}));
  EXPECT_EQ(store.GetString(bytes), bytes);
  EXPECT_EQ(store.GetInt("number"), -5);
  EXPECT_EQ(store.GetInt("empty", 3), 3);
}

TEST_F(StoreTest, MovesAsideWhatIsNotADatabase) {
  for (const std::string aside : {".damaged", ".damaged2"}) {
    const std::string junk = "These are somebody's notes, to be kept as " + aside;
    ASSERT_TRUE(Files::Write(path, junk));
    SqliteStore(path).SetInt("coins", 4);
    EXPECT_EQ(Files::Read(path + aside), junk);
    EXPECT_EQ(SqliteStore(path).GetInt("coins"), 4);
  }
  EXPECT_THROW(SqliteStore(folder.Path("no/such/folder")), std::runtime_error);
}

// A database that is not laid out as ours, whether somebody else's or one that lost its key, is kept as it
// was found, and saving starts afresh: neither a refusal to start nor a row more at every save.
TEST_F(StoreTest, MovesAsideADatabaseOfAnotherLayout) {
  for (const char* layout : {"CREATE TABLE entries (a, b, c); INSERT INTO entries VALUES (1, 2, 3);",
                             "CREATE TABLE entries (key TEXT, value BLOB NOT NULL);"
                             "INSERT INTO entries VALUES ('coins', '9');"}) {
    for (const char* file : {"", ".damaged", ".damaged-wal", ".damaged-shm"}) Files::Remove(path + file);
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &database), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(database, layout, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
    const std::string found = *Files::Read(path);

    for (int save = 0; save < 3; ++save) {
      SqliteStore store(path);
      store.SetInt("coins", save);
      EXPECT_TRUE(store.Flush());
    }
    EXPECT_EQ(SqliteStore(path).Keys(), std::vector<std::string>{"coins"}) << layout;
    EXPECT_EQ(SqliteStore(path).GetInt("coins"), 2) << layout;
    EXPECT_TRUE(Files::Read(path + ".damaged") == found) << layout;
    EXPECT_FALSE(Files::Exists(path + ".damaged2")) << layout;
  }
}

TEST_F(StoreTest, SalvagesTheReadablePartOfADamagedFile) {
  {
    SqliteStore store(path);
    store.SetInt("coins", 4);
    store.SetString("levels", std::string(100'000, 'x'));
  }
  std::string contents = *Files::Read(path);
  contents.replace(contents.size() / 2, 10'000, 10'000, '\xFF');
  ASSERT_TRUE(Files::Write(path, contents));

  EXPECT_EQ(SqliteStore(path).Keys(), std::vector<std::string>{"coins"});
  EXPECT_EQ(SqliteStore(path).GetInt("coins"), 4);
  EXPECT_TRUE(Files::Read(path + ".damaged") == contents);
}

TEST_F(StoreTest, AFullDiskLosesNothing) {
  SqliteStore store(path);
  store.SetInt("coins", 4);
  store.SetString("levels", std::string(500'000, 'x'));

  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit full{100'000, usual.rlim_max};
  const auto usualHandler = signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  const bool flushed = store.Flush();
  setrlimit(RLIMIT_FSIZE, &usual);
  signal(SIGXFSZ, usualHandler);

  EXPECT_FALSE(flushed);
  EXPECT_FALSE(SqliteStore(path).Has("coins"));
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(SqliteStore(path).Keys(), (std::vector<std::string>{"coins", "levels"}));
}

std::string RecordOf(int generation) {
  return std::string(300'000, static_cast<char>('a' + generation % 26));
}

[[noreturn]] void FlushForEver(const std::string& path, int reportPipe) {
  SqliteStore store(path);
  for (int generation = store.GetInt("first") + 1;; ++generation) {
    store.SetInt("first", generation);
    store.SetString("middle", RecordOf(generation));
    store.SetInt("outermost", generation);
    if (!store.Flush() || write(reportPipe, &generation, sizeof generation) < 0) _exit(1);
  }
}

// Starts a process that flushes for ever, kills it after a pause, and answers the last generation that
// it reported flushed.
int KillWhileFlushing(const std::string& path, void (*flushForEver)(const std::string&, int),
                      useconds_t pause) {
  int reports[2];
  if (pipe(reports) != 0) return -1;
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) flushForEver(path, reports[1]);
  close(reports[1]);
  int flushed = -1;
  const auto readReport = [&] { return read(reports[0], &flushed, sizeof flushed) > 0; };
  if (readReport()) usleep(pause);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  while (readReport()) continue;
  close(reports[0]);
  return flushed;
}

TEST_F(StoreTest, AKilledProcessReopensWithItsLastCompleteFlush) {
  for (int round = 0; round < 25; ++round) {
    const int flushed = KillWhileFlushing(path, FlushForEver, round * 937);
    ASSERT_GE(flushed, 1);
    const SqliteStore store(path);
    const int generation = store.GetInt("first");
    ASSERT_TRUE(generation == flushed || generation == flushed + 1) << generation << " after " << flushed;
    ASSERT_EQ(store.GetInt("outermost"), generation);
    ASSERT_TRUE(store.GetString("middle") == RecordOf(generation));
  }
}

// Hands each generation to the store's thread, and tells of those that a flush has seen to the disk.
[[noreturn]] void FlushSoonForEver(const std::string& path, int reportPipe) {
  SqliteStore store(path);
  for (int generation = store.GetInt("first") + 1;; ++generation) {
    store.SetInt("first", generation);
    store.SetString("middle", RecordOf(generation));
    store.SetInt("outermost", generation);
    store.FlushSoon();
    if (generation % 8 != 0) continue;
    if (!store.Flush() || write(reportPipe, &generation, sizeof generation) < 0) _exit(1);
  }
}

TEST_F(StoreTest, AKilledProcessReopensWithAWholeGenerationOfThoseWrittenOnItsThread) {
  for (int round = 0; round < 15; ++round) {
    const int flushed = KillWhileFlushing(path, FlushSoonForEver, round * 1733);
    ASSERT_GE(flushed, 1);
    const SqliteStore store(path);
    const int generation = store.GetInt("first");
    ASSERT_GE(generation, flushed);
    ASSERT_EQ(store.GetInt("outermost"), generation);
    ASSERT_TRUE(store.GetString("middle") == RecordOf(generation));
  }
}

TEST_F(StoreTest, WhatItsThreadCouldNotWriteWaitsForTheNextFlush) {
  SqliteStore store(path);
  store.SetInt("coins", 4);
  store.FlushSoon();
  // Seen from another connection, with no flush of the owner's own.
  for (int waits = 0; waits < 1000 && !SqliteStore(path).Has("coins"); ++waits) usleep(10'000);
  ASSERT_EQ(SqliteStore(path).GetInt("coins"), 4);

  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit full{100'000, usual.rlim_max};
  const auto usualHandler = signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  store.SetString("levels", std::string(500'000, 'x'));
  store.FlushSoon();
  store.SetInt("coins", 5);
  store.FlushSoon();
  // Waits for the thread, then tries again itself.
  EXPECT_FALSE(store.Flush());
  // Looked at while the disk is still full: once it is not, the thread may well write the two at once.
  EXPECT_EQ(SqliteStore(path).GetInt("coins"), 4);
  setrlimit(RLIMIT_FSIZE, &usual);
  signal(SIGXFSZ, usualHandler);

  EXPECT_TRUE(store.Flush());
  const SqliteStore reopened(path);
  EXPECT_EQ(reopened.GetInt("coins"), 5);
  EXPECT_EQ(reopened.GetString("levels").size(), 500'000u);
}

std::set<std::string> ThreadsOfThisProcess() {
  std::set<std::string> threads;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task"))
    threads.insert(entry.path().filename().string());
  return threads;
}

// A save wakes the store's threads from the frame, and when every core is busy they would run on the frame's.
TEST_F(StoreTest, ItsThreadsGiveWayToTheGame) {
  const std::set<std::string> before = ThreadsOfThisProcess();
  const int game = getpriority(PRIO_PROCESS, 0);
  SqliteStore store(path);
  const auto fileSize = [this] {
    struct stat status{};
    stat(path.c_str(), &status);
    return status.st_size;
  };
  // Once the writer has written and the log has been folded, both threads are past their first steps.
  for (int generation = 0; generation < 20; ++generation) {
    store.SetString("levels", RecordOf(generation));
    store.FlushSoon();
    for (int waits = 0; waits < 1000 && SqliteStore(path).GetString("levels") != RecordOf(generation);
         ++waits)
      usleep(1'000);
  }
  for (int waits = 0; waits < 1000 && fileSize() < 300'000; ++waits) usleep(10'000);
  ASSERT_GE(fileSize(), 300'000);

  std::vector<int> priorities;
  for (const std::string& thread : ThreadsOfThisProcess()) {
    if (before.contains(thread)) continue;
    errno = 0;
    const int priority = getpriority(PRIO_PROCESS, static_cast<id_t>(std::stoi(thread)));
    if (errno == 0) priorities.push_back(priority);
  }
  EXPECT_EQ(priorities, (std::vector<int>{19, 19}));
  EXPECT_EQ(getpriority(PRIO_PROCESS, 0), game) << "the game's own thread stays where it was";
}

// Nothing else folds the log back: were the store's thread to stop, the log would grow without end.
TEST_F(StoreTest, FoldsItsLogIntoTheFileWhileOpen) {
  const auto fileSize = [this] {
    struct stat status{};
    stat(path.c_str(), &status);
    return status.st_size;
  };
  SqliteStore store(path);
  for (int generation = 0; generation < 20; ++generation) {
    store.SetString("levels", RecordOf(generation));
    ASSERT_TRUE(store.Flush());
  }
  for (int waits = 0; waits < 1000 && fileSize() < 300'000; ++waits) usleep(10'000);
  EXPECT_GE(fileSize(), 300'000);
}

// Saves that come back to back leave the fold on the thread no moment to empty the log: something else must
// keep it from growing with each of them.
TEST_F(StoreTest, BackToBackSavesKeepTheLogSmall) {
  const auto logSize = [this] {
    struct stat status{};
    stat((path + "-wal").c_str(), &status);
    return status.st_size;
  };
  SqliteStore store(path);
  off_t largest = 0;
  for (int generation = 0; generation < 300; ++generation) {
    store.SetString("levels", RecordOf(generation));
    ASSERT_TRUE(store.Flush());
    largest = std::max(largest, logSize());
  }
  EXPECT_LT(largest, 8 << 20);
  EXPECT_TRUE(SqliteStore(path).GetString("levels") == RecordOf(299));
}

}  // namespace
}  // namespace bw
