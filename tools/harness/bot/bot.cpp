#include "harness/bot/bot.h"

#include <algorithm>

#include "harness/bot/field_view.h"
#include "harness/bot/swap_judge.h"

namespace bw {
namespace {

// Levels are tuned to the bot, so it misjudges a swap by up to this share, as a person would.
constexpr float MISJUDGEMENT = 0.25f;

}  // namespace

std::optional<CellSwap> Bot::ChooseMove(const FieldController& field) {
  std::vector<JudgedSwap> swaps = JudgeSwaps(LookAt(field));
  if (swaps.empty()) return std::nullopt;
  if (_style == Style::Random) return swaps[_random.Range(0, static_cast<int>(swaps.size()))].swap;
  for (JudgedSwap& swap : swaps) swap.worth *= _random.Range(1 - MISJUDGEMENT, 1 + MISJUDGEMENT);
  return std::ranges::max(swaps, {}, &JudgedSwap::worth).swap;
}

}  // namespace bw
