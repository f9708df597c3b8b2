/*
 * Expands a compact table of ranges into the list of event IDs on the first call, and returns that
 * same list from then on.
 */
#include "analytics/tables/custom_analytics_worker.h"

#include "base/text.h"

namespace bw {

namespace {

// Both ends belong to the range: {7, 11, 14} stands for 7.11, 7.12, 7.13 and 7.14.
struct IdRange {
  int major;
  int firstMinor;
  int lastMinor;
};

// The list keeps this order, which is not sorted: 2.2 comes right after 10.59.
constexpr IdRange ID_RANGES[] = {
    {1, 1, 6},    {3, 1, 1},    {3, 5, 6},    {5, 6, 7},    {6, 3, 8},    {7, 11, 14}, {8, 2, 2},
    {8, 4, 4},    {9, 16, 18},  {10, 19, 29}, {10, 35, 44}, {10, 46, 59}, {2, 2, 7},   {2, 9, 9},
    {3, 2, 2},    {3, 4, 4},    {4, 1, 2},    {5, 4, 5},    {7, 4, 4},    {7, 7, 7},   {8, 1, 1},
    {8, 3, 3},    {10, 1, 2},   {10, 4, 5},   {10, 10, 11}, {10, 34, 34}, {2, 1, 1},   {2, 8, 8},
    {5, 1, 3},    {6, 1, 2},    {7, 1, 3},    {7, 5, 6},    {7, 8, 10},   {10, 3, 3},  {10, 15, 18},
    {10, 30, 33}, {10, 60, 72}, {10, 77, 77}, {10, 88, 101}};

}  // namespace

const std::vector<std::string>& CustomAnalyticsWorker::EventIDs() {
  static const std::vector<std::string> IDS = [] {
    std::vector<std::string> ids;
    for (const IdRange& range : ID_RANGES) {
      for (int minor = range.firstMinor; minor <= range.lastMinor; ++minor)
        ids.push_back(Format("{0}.{1}", range.major, minor));
    }
    return ids;
  }();
  return IDS;
}

}  // namespace bw
