#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/desktop/wal_checkpointer.h"
#include "platform/key_value_store.h"

struct sqlite3;

namespace bw {

// The store as one SQLite file that only its owner can read. Entries are held in memory, and a flush is one
// transaction, so a process killed at any moment reopens with its last complete flush. A flush appends to the
// write-ahead log, which another thread folds back into the file.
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

 private:
  int Open();
  int CheckLayout();
  int ReadEntries();
  int WriteChanges();
  int Execute(const char* sql);
  void Close();
  void MoveAside();

  std::string _path;
  sqlite3* _database = nullptr;
  std::map<std::string, std::string, std::less<>> _entries;
  std::set<std::string> _changedKeys;
  bool _failing = false;
  std::unique_ptr<WalCheckpointer> _checkpointer;
};

}  // namespace bw
