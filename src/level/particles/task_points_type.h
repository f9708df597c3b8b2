#pragma once

namespace bw {

// The style of floating points. `Back` digits start higher, clear of those of the chip in the same cell.
enum class TaskPointsType { Base, SuperType, Back, Block };

}  // namespace bw
