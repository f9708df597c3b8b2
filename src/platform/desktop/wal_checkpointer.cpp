#include "platform/desktop/wal_checkpointer.h"

#include <sqlite3.h>

#include <stdexcept>

#include "base/text.h"

namespace bw {
namespace {

// SQLite's own limit, in pages of the log.
constexpr int FOLD_AT_PAGES = 1000;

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
  _thread = std::jthread([this](std::stop_token stop) { Run(std::move(stop)); });
}

WalCheckpointer::~WalCheckpointer() {
  sqlite3_wal_hook(_database, nullptr, nullptr);
  _thread.request_stop();
  _thread.join();
  sqlite3_close(_folder);
}

// Runs on the saving thread, inside its commit.
int WalCheckpointer::OnCommit(void* self, sqlite3* /*database*/, const char* /*name*/, int pages) {
  if (pages >= FOLD_AT_PAGES) {
    auto& checkpointer = *static_cast<WalCheckpointer*>(self);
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
  while (true) {
    {
      std::unique_lock lock(_mutex);
      if (!_wake.wait(lock, stop, [this] { return _due; })) return;
      _due = false;
    }
    sqlite3_wal_checkpoint_v2(_folder, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  }
}

}  // namespace bw
