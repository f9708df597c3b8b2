#include "server/mini_top/mini_top_controller.h"

#include <algorithm>

namespace bw {
namespace {

constexpr size_t PODIUM = 3;

void SortByScore(std::vector<MiniTopPersonData>& persons) {
  std::ranges::stable_sort(persons, std::greater(), &MiniTopPersonData::Score);
}

}  // namespace

void MiniTopController::Init(const MiniTopPersonData& player, std::vector<MiniTopPersonData> others) {
  SortByScore(others);
  _persons.clear();
  _persons.emplace_back().Copy(player, true);
  // From three friends on, the player takes the place of the last.
  for (size_t slot = 1; slot < std::max(PODIUM, others.size()); ++slot) {
    if (slot <= others.size()) {
      _persons.emplace_back().Copy(others[slot - 1], false);
    } else if (FillsWithDummies()) {
      _persons.emplace_back().MakeDummy(static_cast<int>(slot));
    }
  }
  SortByScore(_persons);
  RefreshGraphics();
}

}  // namespace bw
