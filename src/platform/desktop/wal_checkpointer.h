#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace bw {

// Folds a store's write-ahead log back into the database file, on a thread of its own. A fold waits for the
// disk, and left to SQLite it would fall inside whichever save first grew the log past its limit, stalling
// that frame for as long as the disk takes. Only saves that come back to back, too fast for the thread, make
// a save wait, for a fold that empties the log.
class WalCheckpointer {
 public:
  // Takes the folding over from `database`, whose file is `path`. Throws std::runtime_error when a second
  // connection to the file cannot be opened.
  WalCheckpointer(sqlite3* database, const std::string& path);
  // What is still in the log is folded in when the store's own connection closes.
  ~WalCheckpointer();
  WalCheckpointer(const WalCheckpointer&) = delete;
  WalCheckpointer& operator=(const WalCheckpointer&) = delete;

 private:
  static int OnCommit(void* self, sqlite3* database, const char* name, int pages);
  void Run(std::stop_token stop);

  sqlite3* _database;
  sqlite3* _folder = nullptr;
  std::mutex _mutex;
  // Held by whichever fold runs.
  std::mutex _folding;
  std::condition_variable_any _wake;
  bool _due = false;
  std::jthread _thread;
};

}  // namespace bw
