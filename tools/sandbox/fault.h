#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/json.h"

namespace bw::sandbox {

// A way in which the next replies of a service go wrong. The README in this folder describes each kind.
struct Fault {
  enum class Kind { None, Delay, Refuse, Truncate, Drip, Drop, Replace, Raw };

  // Throws on an unknown kind.
  static Fault Read(const Json& arguments);

  // Whether the service gets to handle the request at all.
  bool ReachesService() const { return kind != Kind::Refuse && kind != Kind::Drop && !HasBody(); }
  bool HasBody() const { return kind == Kind::Replace || kind == Kind::Raw; }
  // Writes the bytes in this fault's manner. False when the connection is to be closed.
  bool Deliver(std::string_view bytes, const std::function<bool(std::string_view)>& write) const;
  void WaitOutDelay() const;

  Kind kind = Kind::None;
  std::string match;
  // How many more requests it meets; negative for all.
  int count = 1;
  double seconds = 0;
  std::string body;
  int status = 200;
};

}  // namespace bw::sandbox
