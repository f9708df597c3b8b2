#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "platform/desktop/wal_checkpointer.h"
#include "platform/key_value_store.h"

struct sqlite3;

namespace bw {

// The store as one SQLite file that only its owner can read. Entries are held in memory, and a flush is one
// transaction, so a process killed at any moment reopens with its last complete flush. A flush appends to the
// write-ahead log, which another thread folds back into the file. FlushSoon hands the changes to a thread of
// the store's own, which writes them in the same way, so that a save never holds up a frame while the disk
// is busy. Both threads give way to the game's, so that a write never takes a core from a frame; when every
// core is busy, a Flush that finds the store's thread writing waits the longer for it.
class SqliteStore final : public KeyValueStore {
 public:
  // As a path: a store that keeps nothing beyond its own life.
  static constexpr const char* IN_MEMORY = ":memory:";

  // A file that is not a sound database, or not laid out as ours, is moved aside with its logs to
  // "<path>.damaged", and the store starts with what could still be read. Throws std::runtime_error when the
  // file cannot be opened at all.
  explicit SqliteStore(std::string path);
  // Flushes.
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  const std::string* Find(std::string_view key) const override;
  void SetString(std::string_view key, std::string value) override;
  void Delete(std::string_view key) override;
  std::vector<std::string> Keys() const override;
  bool Flush() override;
  void FlushSoon() override;

 private:
  // What has changed since the last write: a key and its new value, or none once it is deleted.
  using Changes = std::map<std::string, std::optional<std::string>, std::less<>>;

  int Open();
  int CheckLayout();
  int ReadEntries();
  Changes TakeChanges();
  // Takes what was handed over, writes it with `changes` and keeps all for the next write should it fail.
  // Holds `_writing`.
  bool WriteHandedOver(Changes changes);
  int WriteChanges(const Changes& changes);
  void WriteInBackground(const std::stop_token& stop);
  int Execute(const char* sql);
  void Close();
  void MoveAside();

  std::string _path;
  sqlite3* _database = nullptr;
  std::map<std::string, std::string, std::less<>> _entries;
  std::set<std::string> _changedKeys;
  std::atomic<bool> _failing = false;
  std::unique_ptr<WalCheckpointer> _checkpointer;

  // Held while a transaction is written, by either thread.
  std::mutex _writing;
  // Guards what follows.
  std::mutex _handingOver;
  std::condition_variable_any _handed;
  Changes _handedOver;
  bool _due = false;
  // Last, so that it ends before anything that it uses.
  std::jthread _writer;
};

}  // namespace bw
