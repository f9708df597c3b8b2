/*
 * Draws a column's colours by its own weights, or by the level's default ones if it has none, and
 * hands back its set-aside drop items last in, first out.
 */
#include "field/generation/column_generator.h"

#include "base/lists.h"

namespace bw {

// _columnInfo must stay declared before the colour draw, whose initialiser reads it.
ColumnGenerator::ColumnGenerator(const GeneratorInfo& info, int index)
    : _columnInfo(index < std::ssize(info.columns) ? &info.columns[index] : nullptr),
      _weightedRandomColors(_columnInfo && !_columnInfo->weights.empty() ? _columnInfo->weights
                                                                         : info.defaultWeights) {}

bool ColumnGenerator::IsAccepted(DropItemType dropItem) const {
  return !_columnInfo || _columnInfo->defaultColsDrop || ListContains(_columnInfo->available, dropItem);
}

std::optional<DropItemType> ColumnGenerator::PopDropItem() {
  if (_stack.empty()) return std::nullopt;
  const DropItemType top = _stack.back();
  _stack.pop_back();
  return top;
}

}  // namespace bw
