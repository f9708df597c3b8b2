#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "base/date_time.h"
#include "base/log.h"

namespace bw {

// The diagnostic log: the last messages of the game's log, kept across restarts in one file so that a player
// can send them to support. After Init, messages may come from any thread.
class Logger {
 public:
  static constexpr size_t MAX_LOG_COUNT = 200;
  static constexpr TimeSpan TIME_TO_DELETE = TimeSpan::FromDays(3);

  struct LogEntity {
    // UTC, as "2027-01-04 12:00:00Z".
    std::string CreateDate;
    std::string Message;
    std::string StackTrace;
    bw::LogType LogType = bw::LogType::Log;
  };

  // Starts listening, loads the stored log, and saves it from then on at a pause, at the quit and now and
  // then at a screen change. The application object must exist.
  static void Init();

  static void OnLogReceived(std::string_view condition, std::string_view stackTrace, LogType type);
  // These two write to the diagnostic log alone.
  static void Log(std::string_view message) { OnLogReceived(message, {}, LogType::Log); }
  static void LogException(const std::exception& exception) {
    OnLogReceived(exception.what(), {}, LogType::Exception);
  }

  // {"Log": [entries, oldest first]}
  static std::string GetLogString();
  // Throws JsonError.
  static std::deque<LogEntity> GetLogObjectFromJson(std::string_view json);

  // Both log a failure and go on.
  static void SaveToFile();
  static void LoadFromFile();
};

}  // namespace bw
