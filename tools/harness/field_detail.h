#pragma once

#include "base/json.h"

namespace bw {

class FieldController;

// Everything that lies in each cell of the field: a row of cells for each row, as FieldState's cells, and in
// each cell its items from the bottom layer up, then what stands on top. Each item gives its `type` and
// `layer`, what it carries, and whether its coordinates and its position agree with the cell.
Json FieldDetail(FieldController& field);

// The cells whose items jump for the hint now.
Json HintCells(const FieldController& field);

}  // namespace bw
