/*
 * Holds the helpers that the benchmarks share for printing a figure, picking a percentile and
 * reading resident memory.
 */
#include "bench/bench.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iostream>

#include "base/text.h"

namespace bw {

void Report(std::string_view name, double value, std::string_view unit) {
  std::cout << Format("{0} {1:0.###} {2}", name, value, unit) << std::endl;
}

double Percentile(std::vector<double> samples, double share) {
  std::ranges::sort(samples);
  // The index is rounded down: 101 samples with a share of 0.5 give the one at index 50, the
  // middle.
  return samples.at(static_cast<size_t>(share * static_cast<double>(samples.size() - 1)));
}

double ResidentMegabytes() {
  double totalPages = 0;
  double residentPages = 0;
  // The first two fields count pages, not bytes.
  std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
  return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

}  // namespace bw
