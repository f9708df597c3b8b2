#pragma once

#include <optional>
#include <vector>

#include "field/weighted_random.h"
#include "level_data/season_level.h"

namespace bw {

// What may fall into one column: its colours, and the drop items that it takes. A column that the level does
// not describe has the default colours and takes everything.
class ColumnGenerator {
 public:
  // The settings must outlive the generator.
  ColumnGenerator(const GeneratorInfo& info, int index);

  ColorType GetRandomColor() const { return _weightedRandomColors.GetRandom(); }
  bool IsAccepted(DropItemType dropItem) const;

  // Drop items set aside for this column. The refill keeps one list for the whole field instead.
  void PushDropItem(DropItemType dropItem) { _stack.push_back(dropItem); }
  std::optional<DropItemType> PopDropItem();
  int StackCount() const { return static_cast<int>(_stack.size()); }

 private:
  const ColumnGeneratorInfo* _columnInfo;
  WeightedRandom<ColorType> _weightedRandomColors;
  std::vector<DropItemType> _stack;
};

}  // namespace bw
