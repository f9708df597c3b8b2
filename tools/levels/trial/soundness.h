#pragma once

#include <string>
#include <vector>

namespace bw {

struct SeasonLevel;

// What is wrong with a level on paper, before anybody plays it. Empty for a sound level.
std::vector<std::string> FindFlaws(const SeasonLevel& level);

}  // namespace bw
