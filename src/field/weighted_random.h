#pragma once

#include <optional>
#include <ranges>
#include <utility>
#include <vector>

#include "engine/services.h"

namespace bw {

// Draws keys in proportion to their weights, from the rules' generator. Keys of weight 0 take no part.
template <class T>
class WeightedRandom {
 public:
  WeightedRandom() = default;
  template <class Pairs>
  explicit WeightedRandom(const Pairs& pairs) {
    for (const auto& [key, weight] : pairs) Add(key, weight);
  }

  void Add(T key, float weight) {
    if (weight == 0) return;
    _weights.emplace_back(key, weight);
    _weightsSum += weight;
  }

  auto Available() const { return std::views::keys(_weights); }

  // T's default value when there is nothing to draw.
  T GetRandom() const { return TryGetRandom().value_or(T{}); }
  std::optional<T> TryGetRandom() const { return KeyAt(RulesRandom().Range(0.0f, _weightsSum)); }

  // A draw on the boundary of two keys goes to the earlier one.
  std::optional<T> KeyAt(float draw) const {
    float start = 0;
    for (const auto& [key, weight] : _weights) {
      if (start <= draw && draw <= start + weight) return key;
      start += weight;
    }
    return std::nullopt;
  }

 private:
  std::vector<std::pair<T, float>> _weights;
  float _weightsSum = 0;
};

// One of the candidates, each as likely as the next. There must be at least one.
template <class T>
T PickRandom(const std::vector<T>& candidates) {
  return candidates[RulesRandom().Range(0, static_cast<int>(candidates.size()))];
}

// The same, and takes it off the list.
template <class T>
T TakeRandom(std::vector<T>& candidates) {
  const auto chosen = candidates.begin() + RulesRandom().Range(0, static_cast<int>(candidates.size()));
  T taken = std::move(*chosen);
  candidates.erase(chosen);
  return taken;
}

// Drops candidates at random until no more than that many are left.
template <class T>
void KeepRandom(std::vector<T>& candidates, int count) {
  while (!candidates.empty() && std::ssize(candidates) > count) TakeRandom(candidates);
}

}  // namespace bw
