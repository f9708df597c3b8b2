/*
 * Collects log messages in a bounded queue and keeps them in an enciphered file. Messages enter
 * through OnLogReceived, which stamps them and trims the queue under the mutex. Saving runs the
 * queue through GetLogString and AESCryptoHelper, and LoadFromFile takes the same path backwards.
 * Init ties these together by connecting the listener and the save events before it loads the
 * stored log.
 */
#include "app/log/logger.h"

#include <mutex>
#include <optional>

#include "app/app_controller.h"
#include "app/log/aes_crypto_helper.h"
#include "base/json.h"
#include "base/text.h"
#include "engine/scene/scene.h"
#include "engine/services.h"
#include "platform/clock.h"
#include "platform/files.h"

namespace bw {

namespace {

constexpr std::string_view DATA_FOLDER = "data";
constexpr std::string_view LOG_FILE_NAME = "log";
constexpr std::string_view DATE_PATTERN = "yyyy-MM-dd HH:mm:ssZ";
constexpr TimeSpan SAVE_INTERVAL = TimeSpan::FromMinutes(5);

struct LoggerState : Tracked {
  // Guards the entries. Nothing may be logged while it is held.
  std::mutex mutex;
  std::deque<Logger::LogEntity> log;
  DateTime lastSave;
  // Last, so that it stops listening before the rest is destroyed.
  std::optional<LogListener> listener;
};

LoggerState& State() {
  return GameLocal<LoggerState>();
}

std::string LogPath() {
  return Files::Join(Files::Join(GetDataFolder(), DATA_FOLDER), LOG_FILE_NAME);
}

// Trims from the front and stops at the first entry worth keeping, so it relies on the queue being
// oldest first. An entry whose date cannot be parsed counts as stale. With 201 fresh entries, one
// goes and 200 stay. The caller holds the mutex.
void CleanOldEntities(std::deque<Logger::LogEntity>& log, DateTime utcNow) {
  const auto isStale = [&](const Logger::LogEntity& entry) {
    const auto date = DateTime::Parse(entry.CreateDate);
    return !date || *date < utcNow - Logger::TIME_TO_DELETE;
  };
  while (!log.empty() && (log.size() > Logger::MAX_LOG_COUNT || isStale(log.front()))) log.pop_front();
}

void SceneChangedHandler() {
  // Limits saves at screen changes to one in five minutes; the pause and quit events call
  // SaveToFile directly, without this check.
  if (GetClock().Now() - State().lastSave > SAVE_INTERVAL) Logger::SaveToFile();
}

}  // namespace

void Logger::Init() {
  LoggerState& state = State();
  state.listener.emplace([](LogType type, std::string_view message) { OnLogReceived(message, {}, type); });
  AppController::GetInstance().OnApplicationPaused.Subscribe(&state, SaveToFile);
  AppController::GetInstance().OnAppQuitEvent.Subscribe(&state, SaveToFile);
  GetScene().OnScreenLoaded.Subscribe(&state, SceneChangedHandler);
  Files::MakeFolders(Files::Join(GetDataFolder(), DATA_FOLDER));
  LoadFromFile();
}

void Logger::OnLogReceived(std::string_view condition, std::string_view stackTrace, LogType type) {
  const DateTime now = GetClock().UtcNow();
  const std::scoped_lock lock(State().mutex);
  State().log.push_back({now.ToString(DATE_PATTERN), std::string(condition), std::string(stackTrace), type});
  CleanOldEntities(State().log, now);
}

std::string Logger::GetLogString() {
  std::unique_lock lock(State().mutex);
  // Copied so that the slower JSON work runs without the lock and other threads can go on logging.
  const std::deque<LogEntity> log = State().log;
  lock.unlock();

  Json entries = Json::Array();
  for (const LogEntity& entry : log) {
    entries.Add(Json::Object({{"CreateDate", entry.CreateDate},
                              {"Message", entry.Message},
                              {"StackTrace", entry.StackTrace},
                              {"LogType", static_cast<int>(entry.LogType)}}));
  }
  return Json::Object().Set("Log", std::move(entries)).Dump();
}

std::deque<Logger::LogEntity> Logger::GetLogObjectFromJson(std::string_view json) {
  const Json document = Json::Parse(json);
  std::deque<LogEntity> log;
  for (const Json& entry : document.GetArray("Log")) {
    log.push_back({entry.GetString("CreateDate"), entry.GetString("Message"), entry.GetString("StackTrace"),
                   static_cast<LogType>(entry.GetInt("LogType"))});
  }
  return log;
}

void Logger::SaveToFile() {
  try {
    // An empty log still yields a JSON object, so GetEncryptedMessage never gets the empty text it
    // would refuse.
    AESCryptoHelper::SaveToFile(LogPath(), GetLogString());
    // Reached only after a successful write, so a failed save does not restart the five minutes.
    State().lastSave = GetClock().Now();
  } catch (const std::exception& failure) {
    // Inside this class plain Log names the static method, hence the bw:: in front.
    bw::Log::Error(Format("The diagnostic log was not saved: {0}", failure.what()));
  }
}

void Logger::LoadFromFile() {
  const auto container = Files::Read(LogPath());
  if (!container) return;
  bw::Log::Guard([&] {
    // Decoded before the lock is taken: damaged data throws here, leaves the current entries
    // alone, and is logged by Guard with the mutex free.
    auto stored = GetLogObjectFromJson(AESCryptoHelper::ReadContainer(*container));
    const std::scoped_lock lock(State().mutex);
    if (!stored.empty()) State().log = std::move(stored);
  });
}

}  // namespace bw
