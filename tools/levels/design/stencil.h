#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "field/item_coords.h"

namespace bw {

// A small picture in characters: the shape of a board, or a pattern to lay on one.
struct Stencil {
  static constexpr char BLANK = '.';

  int Width() const { return static_cast<int>(rows.front().size()); }
  int Height() const { return static_cast<int>(rows.size()); }
  // Blank outside the picture.
  char At(ItemCoords cell) const;

  std::string name;
  std::vector<std::string> rows;
};

// Reads bands of pictures that stand side by side under a line of their names. A line that starts with ";" is
// a remark. Throws std::runtime_error for a picture that is ragged, lopsided or larger than the field.
std::vector<Stencil> ParseStencils(std::string_view text);

}  // namespace bw
