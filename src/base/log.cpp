/*
 * Passes each message to the registered listeners, under one lock that also guards their list.
 * Listeners enter and leave the list in their constructor and destructor.
 */
#include "base/log.h"

#include <mutex>
#include <vector>

namespace bw {
namespace {

struct Receivers {
  // Recursive, so that a receiver may itself log. It must not create or destroy a listener, which
  // would change the list during Write's loop.
  std::recursive_mutex mutex;
  std::vector<const LogListener::Receiver*> list;
};

Receivers& GetReceivers() {
  static Receivers receivers;
  return receivers;
}

void Write(LogType type, std::string_view message) {
  Receivers& receivers = GetReceivers();
  const std::scoped_lock lock(receivers.mutex);
  for (const LogListener::Receiver* receiver : receivers.list) (*receiver)(type, message);
}

}  // namespace

void Log::Info(std::string_view message) {
  Write(LogType::Log, message);
}

void Log::Warning(std::string_view message) {
  Write(LogType::Warning, message);
}

void Log::Error(std::string_view message) {
  Write(LogType::Error, message);
}

void Log::Exception(const std::exception& exception) {
  Write(LogType::Exception, exception.what());
}

LogListener::LogListener(Receiver receiver) : _receiver(std::move(receiver)) {
  const std::scoped_lock lock(GetReceivers().mutex);
  GetReceivers().list.push_back(&_receiver);
}

LogListener::~LogListener() {
  // Waits while another thread delivers a message, so that thread cannot call a destroyed
  // receiver.
  const std::scoped_lock lock(GetReceivers().mutex);
  std::erase(GetReceivers().list, &_receiver);
}

}  // namespace bw
