#pragma once

#include <stdexcept>

namespace bw {

// A season that is malformed or can't be had. The text says where the fault lies.
class LevelDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace bw
