#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/json.h"
#include "levels/design/stencil.h"

namespace bw {

// A level that has yet to be tried: it has no moves and no stars.
struct Candidate {
  Json level;
  // The words of the goals whose counts may be changed.
  std::vector<std::string> adjustableGoals;
  // About how many moves it should take.
  int length = 0;
};

// Draws candidates for a level from the shapes, the patterns and the recipes. The same seed and request give
// the same candidate.
class Designer {
 public:
  struct Request {
    int level = 1;
    // The first attempts share their mechanics, so that the awkward ones get their place on the map too.
    int attempt = 0;
    // Steps away from the usual harshness: below 0 after candidates that were too hard.
    int lean = 0;
  };

  Designer(std::vector<Stencil> shapes, std::vector<Stencil> patterns, uint64_t seed);

  // Nothing when the mechanics found no room on any of the boards that were tried.
  std::optional<Candidate> Design(const Request& request) const;

 private:
  std::vector<Stencil> _shapes;
  std::vector<Stencil> _patterns;
  uint64_t _seed;
};

}  // namespace bw
