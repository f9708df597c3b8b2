#include "platform/desktop/wal_checkpointer.h"

#include <sqlite3.h>

#include <stdexcept>

#include "base/text.h"
#include "platform/desktop/thread_priority.h"

namespace bw {
namespace {

// SQLite's own limit, in pages of the log.
constexpr int FOLD_AT_PAGES = 1000;
// A fold that runs beside saves can't empty the log while they keep coming, and back to back they would grow
// it without end. Past this the save that grew it waits for a fold that empties it.
constexpr int MOST_PAGES = 1500;
// How long that fold may wait for the file's other readers.
constexpr int FOLD_WAIT_MILLISECONDS = 5000;

}  // namespace

WalCheckpointer::WalCheckpointer(sqlite3* database, const std::string& path) : _database(database) {
  int result = sqlite3_open_v2(path.c_str(), &_folder, SQLITE_OPEN_READWRITE, nullptr);
  // Until it has read the file, a connection does not know the file keeps a log, and folds nothing.
  if (result == SQLITE_OK) result = sqlite3_exec(_folder, "PRAGMA journal_mode", nullptr, nullptr, nullptr);
  if (result != SQLITE_OK) {
    sqlite3_close(_folder);
    throw std::runtime_error(Format("Cannot open the saved game {0}: {1}", path, sqlite3_errstr(result)));
  }
  // A hook of our own also turns SQLite's folding, done inside the commit, off.
  sqlite3_wal_hook(_database, &WalCheckpointer::OnCommit, this);
  sqlite3_busy_timeout(_database, FOLD_WAIT_MILLISECONDS);
  _thread = std::jthread([this](std::stop_token stop) { Run(std::move(stop)); });
}

WalCheckpointer::~WalCheckpointer() {
  sqlite3_wal_hook(_database, nullptr, nullptr);
  _thread.request_stop();
  _thread.join();
  sqlite3_close(_folder);
}

// Runs on the saving thread, inside its commit. Only one fold can run at a time, so an emptying one first
// waits for the thread's. One that fails, on a full disk say, leaves the log for the next commit to try
// again.
int WalCheckpointer::OnCommit(void* self, sqlite3* database, const char* name, int pages) {
  auto& checkpointer = *static_cast<WalCheckpointer*>(self);
  if (pages >= MOST_PAGES) {
    const std::scoped_lock folding(checkpointer._folding);
    sqlite3_wal_checkpoint_v2(database, name, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  } else if (pages >= FOLD_AT_PAGES) {
    {
      const std::scoped_lock lock(checkpointer._mutex);
      checkpointer._due = true;
    }
    checkpointer._wake.notify_one();
  }
  return SQLITE_OK;
}

// A passive fold never holds up a save. One that fails, on a full disk say, leaves the log as it is, and the
// next commit past the limit tries again.
void WalCheckpointer::Run(std::stop_token stop) {
  GiveWayToTheGame();
  while (true) {
    {
      std::unique_lock lock(_mutex);
      if (!_wake.wait(lock, stop, [this] { return _due; })) return;
      _due = false;
    }
    const std::scoped_lock folding(_folding);
    sqlite3_wal_checkpoint_v2(_folder, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  }
}

}  // namespace bw
