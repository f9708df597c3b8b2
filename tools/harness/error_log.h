#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "base/log.h"

namespace bw {

// Collects the errors and exceptions that are logged while it exists.
class ErrorLog {
 public:
  std::vector<std::string> All() const {
    const std::scoped_lock lock(_mutex);
    return _errors;
  }

  void Clear() {
    const std::scoped_lock lock(_mutex);
    _errors.clear();
  }

 private:
  mutable std::mutex _mutex;
  std::vector<std::string> _errors;
  LogListener _listener{[this](LogType type, std::string_view message) {
    const std::scoped_lock lock(_mutex);
    if (type != LogType::Log && type != LogType::Warning) _errors.emplace_back(message);
  }};
};

}  // namespace bw
