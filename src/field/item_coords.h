#pragma once

#include <array>
#include <string>

#include "base/geometry.h"

namespace bw {

// Cells along each side of the field. A smaller level uses the top left ones.
inline constexpr int FIELD_SIZE = 8;
inline constexpr float CELL_SIZE = 80;

// A cell of the field, or a step between two cells.
struct ItemCoords {
  int I = 0;  // Column, from the left.
  int J = 0;  // Row, from the top.

  constexpr bool IsValid() const { return I >= 0 && I < FIELD_SIZE && J >= 0 && J < FIELD_SIZE; }
  // Sharing a side.
  constexpr bool IsNextTo(ItemCoords other) const {
    const ItemCoords step = *this - other;
    return step.I * step.I + step.J * step.J == 1;
  }
  std::string ToString() const { return "(" + std::to_string(I) + "," + std::to_string(J) + ")"; }

  constexpr ItemCoords operator+(ItemCoords other) const { return {I + other.I, J + other.J}; }
  constexpr ItemCoords operator-(ItemCoords other) const { return {I - other.I, J - other.J}; }
  constexpr ItemCoords operator*(int factor) const { return {I * factor, J * factor}; }
  constexpr bool operator==(const ItemCoords&) const = default;
};

namespace Direction {
inline constexpr ItemCoords LEFT{-1, 0};
inline constexpr ItemCoords RIGHT{1, 0};
inline constexpr ItemCoords UP{0, -1};
inline constexpr ItemCoords DOWN{0, 1};
}  // namespace Direction

// The order of a scan decides ties and the order of random draws, so it is part of the rules.
using ScanOrder = std::array<ItemCoords, FIELD_SIZE * FIELD_SIZE>;

constexpr ScanOrder MakeScanOrder(ItemCoords outerStep, ItemCoords innerStep) {
  ScanOrder order;
  for (int n = 0; ItemCoords & cell : order) {
    cell = outerStep * (n / FIELD_SIZE) + innerStep * (n % FIELD_SIZE);
    ++n;
  }
  return order;
}

inline constexpr ScanOrder ROW_BY_ROW = MakeScanOrder(Direction::DOWN, Direction::RIGHT);
inline constexpr ScanOrder COLUMN_BY_COLUMN = MakeScanOrder(Direction::RIGHT, Direction::DOWN);

// One value for each cell. The cell must be valid.
template <class T>
class CellGrid {
 public:
  CellGrid() = default;
  explicit CellGrid(const T& value) { _cells.fill(value); }

  T& operator[](ItemCoords cell) { return _cells[cell.I * FIELD_SIZE + cell.J]; }
  const T& operator[](ItemCoords cell) const { return _cells[cell.I * FIELD_SIZE + cell.J]; }

 private:
  std::array<T, FIELD_SIZE * FIELD_SIZE> _cells{};
};

}  // namespace bw
