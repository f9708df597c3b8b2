#pragma once

#include <string>

namespace bw::MobileEventTracker {

// Numbered sample texts for trying a collector by hand. The key `array` is unquoted, so they are not strict
// JSON.
class TestEventEmitter {
 public:
  explicit TestEventEmitter(int startIndex) : _startIndex(startIndex) {}

  std::string GetEvent() { return "{\"id\":" + std::to_string(++_startIndex) + ", array: [ 1, 2 ] }"; }

 private:
  int _startIndex;
};

}  // namespace bw::MobileEventTracker
