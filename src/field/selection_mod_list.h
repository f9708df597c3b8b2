#pragma once

namespace bw {

// The booster whose target the player is choosing.
enum class SelectionModList { None = 0, Hoop = 1, Plough = 2, Tornado = 3 };

}  // namespace bw
