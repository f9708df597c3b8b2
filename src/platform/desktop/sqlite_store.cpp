#include "platform/desktop/sqlite_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "base/log.h"
#include "base/text.h"
#include "platform/desktop/thread_priority.h"
#include "platform/files.h"

namespace bw {
namespace {

// NORMAL keeps a flush from waiting for the disk. A killed process loses nothing by it; a power cut may lose
// the latest flushes, but never damages the file. A log that has been folded in starts again from the
// beginning of its file, which is then cut back to 4 MB, what a fold lets it reach.
constexpr const char* SET_UP = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    PRAGMA journal_size_limit = 4194304;
    CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value BLOB NOT NULL);)";

// What SQLite never answers itself: the file is a database, but not one of ours.
constexpr int FOREIGN = SQLITE_FORMAT;

// One prepared statement. Its steps answer SQLite's result codes, that of a failed preparation included.
class Statement {
 public:
  Statement(sqlite3* database, const char* sql)
      : _prepared(sqlite3_prepare_v2(database, sql, -1, &_statement, nullptr)) {}
  ~Statement() { sqlite3_finalize(_statement); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  int Step() { return _prepared == SQLITE_OK ? sqlite3_step(_statement) : _prepared; }

  int Run(const std::string& key, const std::string* value) {
    if (_prepared != SQLITE_OK) return _prepared;
    sqlite3_reset(_statement);
    sqlite3_bind_text64(_statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (value) sqlite3_bind_blob64(_statement, 2, value->data(), value->size(), SQLITE_STATIC);
    return Step();
  }

  std::string Column(int index) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_statement, index));
    return bytes ? std::string(bytes, sqlite3_column_bytes(_statement, index)) : std::string();
  }

 private:
  sqlite3_stmt* _statement = nullptr;
  int _prepared;
};

}  // namespace

SqliteStore::SqliteStore(std::string path) : _path(std::move(path)) {
  int result = Open();
  if (result == SQLITE_NOTADB || result == SQLITE_CORRUPT || result == FOREIGN) {
    MoveAside();
    for (const auto& [key, value] : _entries) _changedKeys.insert(key);
    result = Open();
  }
  if (result != SQLITE_OK) {
    Close();
    throw std::runtime_error(Format("Cannot open the saved game {0}: {1}", _path, sqlite3_errstr(result)));
  }
  try {
    if (_path != IN_MEMORY) _checkpointer = std::make_unique<WalCheckpointer>(_database, _path);
  } catch (const std::runtime_error&) {
    Close();
    throw;
  }
  Flush();
  // A store in memory waits for no disk, and writes at once.
  if (_path != IN_MEMORY)
    _writer = std::jthread([this](const std::stop_token& stop) { WriteInBackground(stop); });
}

SqliteStore::~SqliteStore() {
  Flush();
  if (_writer.joinable()) {
    _writer.request_stop();
    _writer.join();
  }
  _checkpointer.reset();
  Close();
}

const std::string* SqliteStore::Find(std::string_view key) const {
  const auto entry = _entries.find(key);
  return entry == _entries.end() ? nullptr : &entry->second;
}

void SqliteStore::SetString(std::string_view key, std::string value) {
  if (const std::string* old = Find(key); old && *old == value) return;
  _changedKeys.emplace(key);
  _entries.insert_or_assign(std::string(key), std::move(value));
}

void SqliteStore::Delete(std::string_view key) {
  const std::string name(key);
  if (_entries.erase(name)) _changedKeys.insert(name);
}

std::vector<std::string> SqliteStore::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, value] : _entries) keys.push_back(key);
  return keys;
}

bool SqliteStore::Flush() {
  const std::scoped_lock writing(_writing);
  return WriteHandedOver(TakeChanges());
}

void SqliteStore::FlushSoon() {
  if (!_writer.joinable()) {
    Flush();
    return;
  }
  Changes changes = TakeChanges();
  if (changes.empty()) return;
  {
    const std::scoped_lock lock(_handingOver);
    // Newer values replace those still waiting: the next write takes the latest of each.
    changes.merge(_handedOver);
    _handedOver = std::move(changes);
    _due = true;
  }
  _handed.notify_one();
}

SqliteStore::Changes SqliteStore::TakeChanges() {
  Changes changes;
  for (const std::string& key : _changedKeys) {
    const std::string* value = Find(key);
    changes.emplace(key, value ? std::optional(*value) : std::nullopt);
  }
  _changedKeys.clear();
  return changes;
}

bool SqliteStore::WriteHandedOver(Changes changes) {
  {
    const std::scoped_lock lock(_handingOver);
    changes.merge(_handedOver);
    _handedOver.clear();
  }
  if (changes.empty()) return true;

  const int result = WriteChanges(changes);
  if (result == SQLITE_OK) {
    _failing = false;
    return true;
  }
  Execute("ROLLBACK");
  {
    const std::scoped_lock lock(_handingOver);
    _handedOver.merge(changes);
  }
  // The game flushes after every change; one line for a spell of failures is enough.
  if (!_failing.exchange(true))
    Log::Error(Format("Cannot save to {0}: {1}. Will try again.", _path, sqlite3_errstr(result)));
  return false;
}

// What fails here waits for the next flush of either kind.
void SqliteStore::WriteInBackground(const std::stop_token& stop) {
  GiveWayToTheGame();
  while (true) {
    {
      std::unique_lock lock(_handingOver);
      if (!_handed.wait(lock, stop, [this] { return _due; })) return;
      _due = false;
    }
    const std::scoped_lock writing(_writing);
    WriteHandedOver({});
  }
}

int SqliteStore::Open() {
  if (_path != IN_MEMORY) {
    // The entries include access tokens. SQLite gives its side files the mode of this one.
    const int file = open(_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (file >= 0) close(file);
  }
  int result = sqlite3_open(_path.c_str(), &_database);
  if (result == SQLITE_OK && sqlite3_db_readonly(_database, "main") == 1) result = SQLITE_READONLY;
  if (result == SQLITE_OK) result = CheckLayout();
  if (result == SQLITE_OK) result = Execute(SET_UP);
  return result == SQLITE_OK ? ReadEntries() : result;
}

// Another table of the same name can't be read, and without the key as its primary key every save would
// add rows instead of replacing them. Looked at before anything is written, so a file that isn't ours is
// moved aside as it was found.
int SqliteStore::CheckLayout() {
  Statement columns(_database, "SELECT name, pk FROM pragma_table_info('entries') ORDER BY cid");
  std::vector<std::pair<std::string, std::string>> found;
  int result = columns.Step();
  for (; result == SQLITE_ROW; result = columns.Step())
    found.emplace_back(columns.Column(0), columns.Column(1));
  if (result != SQLITE_DONE) return result;
  const bool ours = found.empty() ||
                    found == std::vector<std::pair<std::string, std::string>>{{"key", "1"}, {"value", "0"}};
  return ours ? SQLITE_OK : FOREIGN;
}

int SqliteStore::ReadEntries() {
  Statement select(_database, "SELECT key, value FROM entries");
  int result = select.Step();
  for (; result == SQLITE_ROW; result = select.Step()) _entries[select.Column(0)] = select.Column(1);
  return result == SQLITE_DONE ? SQLITE_OK : result;
}

int SqliteStore::WriteChanges(const Changes& changes) {
  if (const int result = Execute("BEGIN IMMEDIATE"); result != SQLITE_OK) return result;
  Statement replace(_database, "REPLACE INTO entries (key, value) VALUES (?, ?)");
  Statement remove(_database, "DELETE FROM entries WHERE key = ?");
  for (const auto& [key, value] : changes) {
    const std::string* bytes = value ? &*value : nullptr;
    if (const int result = (bytes ? replace : remove).Run(key, bytes); result != SQLITE_DONE) return result;
  }
  return Execute("COMMIT");
}

int SqliteStore::Execute(const char* sql) {
  return sqlite3_exec(_database, sql, nullptr, nullptr, nullptr);
}

void SqliteStore::Close() {
  sqlite3_close(_database);
  _database = nullptr;
}

void SqliteStore::MoveAside() {
  // Closing must not fold the write-ahead log into the damaged file: both are kept as they were found.
  sqlite3_db_config(_database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  Close();

  std::string aside = _path + ".damaged";
  for (int number = 2; Files::Exists(aside); ++number) aside = Format("{0}.damaged{1}", _path, number);
  if (!Files::Rename(_path, aside)) throw std::runtime_error("Cannot move aside the damaged file " + _path);
  Files::Rename(_path + "-wal", aside + "-wal");
  Files::Rename(_path + "-shm", aside + "-shm");
  Log::Error(Format("The saved game {0} is damaged; it has been moved to {1}", _path, aside));
}

}  // namespace bw
