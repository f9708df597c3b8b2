#include "level/boosters/tornado.h"

namespace bw {

namespace {
constexpr float TIME = 2;
}

void Tornado::Activate(Action callback) {
  _isFieldMixed = false;
  SetActive(true);
  StartRoutine(Spin(std::move(callback)));
}

Routine Tornado::Spin(Action callback) {
  co_await Seconds(TIME);
  co_await Until([this] { return _isFieldMixed; });
  SetActive(false);
  callback();
}

}  // namespace bw
