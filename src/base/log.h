#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace bw {

// The values are stored in the diagnostic log.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

// The process-wide log, usable from any thread. An error means a fault in the game or its content, and fails
// a test; trouble outside the game, such as a dead connection, is a warning.
namespace Log {

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Exception(const std::exception& exception);

// Runs the function and logs what it throws. Answers whether it ran to its end.
template <class Function>
bool Guard(Function&& function) {
  try {
    function();
    return true;
  } catch (const std::exception& exception) {
    Exception(exception);
    return false;
  }
}

}  // namespace Log

// Receives every message for as long as it exists, on the thread that wrote the message.
class LogListener {
 public:
  using Receiver = std::function<void(LogType, std::string_view)>;

  explicit LogListener(Receiver receiver);
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;
  ~LogListener();

 private:
  Receiver _receiver;
};

}  // namespace bw
