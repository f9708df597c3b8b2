#include <algorithm>

#include "bench/bench.h"
#include "boot/command_line.h"

namespace {

struct Group {
  std::string name;
  void (*measure)();
};

// The start comes first, while nothing is warm.
const Group GROUPS[] = {
    {"start", bw::MeasureStart}, {"engine", bw::MeasureEngine}, {"drawing", bw::MeasureDrawing},
    {"data", bw::MeasureData},   {"map", bw::MeasureMap},
};

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> names;
  for (const Group& group : GROUPS) names.push_back(group.name);
  CLI::App program("Measures the game and prints one figure a line.", "bench");
  program.add_option("groups", names, "What to measure; everything by default")->check(CLI::IsMember(names));
  return bw::RunProgram(program, argc, argv, [&] {
    for (const Group& group : GROUPS) {
      if (std::ranges::count(names, group.name) > 0) group.measure();
    }
    return 0;
  });
}
