/*
 * Reads a planned fault from JSON and acts it out: WaitOutDelay holds a reply back, and Deliver
 * spoils the way its bytes are written.
 */
#include "sandbox/fault.h"

#include <chrono>
#include <map>
#include <stdexcept>
#include <thread>

namespace bw::sandbox {
namespace {

void Sleep(double seconds) {
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace

Fault Fault::Read(const Json& arguments) {
  static const std::map<std::string, Kind> KINDS = {
      {"delay", Kind::Delay}, {"refuse", Kind::Refuse}, {"truncate", Kind::Truncate},
      {"drip", Kind::Drip},   {"drop", Kind::Drop},     {"replace", Kind::Replace},
      {"raw", Kind::Raw}};
  const auto known = KINDS.find(arguments.GetString("kind"));
  if (known == KINDS.end()) throw std::runtime_error("Unknown kind of fault: " + arguments.GetString("kind"));

  const Kind kind = known->second;
  // The defaults depend on the kind: a drip pauses 0.001 seconds after each byte, while the others
  // get 60 seconds; a refusal answers 503.
  return {.kind = kind,
          .match = arguments.GetString("match"),
          .count = arguments.GetInt("count", 1),
          .seconds = arguments.GetDouble("seconds", kind == Kind::Drip ? 0.001 : 60),
          .body = arguments.GetString("body"),
          .status = arguments.GetInt("status", kind == Kind::Refuse ? 503 : 200)};
}

// A truncated reply stops after half its bytes, rounded down: 2 of 5.
bool Fault::Deliver(std::string_view bytes, const std::function<bool(std::string_view)>& write) const {
  if (kind == Kind::Drop) return false;
  if (kind == Kind::Truncate) {
    write(bytes.substr(0, bytes.size() / 2));
    return false;
  }
  if (kind != Kind::Drip) return write(bytes);

  // At the default pause, 1000 bytes take at least a second. A failed write ends the drip early.
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (!write(bytes.substr(i, 1))) return false;
    Sleep(seconds);
  }
  return true;
}

// A drip's seconds are spent in Deliver instead.
void Fault::WaitOutDelay() const {
  if (kind == Kind::Delay) Sleep(seconds);
}

}  // namespace bw::sandbox
