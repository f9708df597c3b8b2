#pragma once

namespace bw {

// What brought an offer up.
enum class SaleDocking {
  ClickInterface = 0,
  AppStart = 1,
  EndGameToMap = 2,
};

}  // namespace bw
