#pragma once

#include <string_view>

#include "field/items/base_item.h"

namespace bw {

// A cell that a breaker has trampled. Nothing moves or hits it; it heals after a few moves.
class Breaked final : public BaseItem {
 public:
  static constexpr std::string_view TEMPLATE = "items/broken_cell";

  void BreakedStep();

  // The breakers' turns that it has left.
  int LifeTime = 2;
};

}  // namespace bw
