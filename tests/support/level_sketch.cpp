/*
 * Turns a text grid into a complete season level that the real game can play. SketchLevel splits
 * the text into lines and cells, ReadCell collects the words of one cell, and ReadWord looks each
 * word up in the two tables. The tables pair a word with an item kind and its values, so a new
 * word needs only a new entry there. Unknown words and rows of unequal length throw, which makes a
 * typing slip fail the test at once.
 */
#include "support/level_sketch.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>

#include "base/text.h"
#include "level_data/item_data_type_helper.h"

namespace bw {
namespace {

using Kind = ItemDataType;
using Entry = std::pair<Kind, ValueDictionary>;

template <class T>
Entry With(Kind kind, T value) {
  return {kind, ValueDictionary::From(value)};
}

Entry Chip(ColorType color) {
  return With(Kind::Tile, TileValue{color});
}

// Words that are matched whole, before any digits are cut off as a grade. That is why carrot3x2
// belongs here: in the other table it would be read as "carrot" with a grade.
const std::map<std::string, Entry> WORDS{
    {"r", Chip(ColorType::Red)},
    {"g", Chip(ColorType::Green)},
    {"b", Chip(ColorType::Blue)},
    {"y", Chip(ColorType::Yellow)},
    {"p", Chip(ColorType::Purple)},
    {"o", Chip(ColorType::Orange)},
    {"w", Chip(ColorType::White)},
    {"row", With(Kind::Supertile, SuperTileValue{SuperTileType::Horizontal})},
    {"column", With(Kind::Supertile, SuperTileValue{SuperTileType::Vertical})},
    {"cross", With(Kind::Supertile, SuperTileValue{SuperTileType::Cross})},
    {"flower", With(Kind::Supertile, SuperTileValue{SuperTileType::Super})},
    {"jar", With(Kind::BottomItem, BottomItemValue{BottomItemType::Bottle})},
    {"manure", With(Kind::BottomItem, BottomItemValue{BottomItemType::Manure})},
    {"glove", With(Kind::BottomItem, BottomItemValue{BottomItemType::Glove})},
    {"hose", With(Kind::BottomItem, BottomItemValue{BottomItemType::Hose})},
    {"bailer", With(Kind::BottomItem, BottomItemValue{BottomItemType::Bailer})},
    {"beet", With(Kind::Crop, CropValue{CropType::Beet2x2})},
    {"carrot3x2", With(Kind::Crop, CropValue{CropType::Carrot3x2})},
    {"carrot2x3", With(Kind::Crop, CropValue{CropType::Carrot2x3})},
};

// These may end in a grade.
const std::map<std::string, Kind> KINDS{
    {"#", Kind::Hole},
    {"crate", Kind::UpperBlock},
    {"lock", Kind::UpperLock},
    {"root", Kind::Root},
    {"worm", Kind::Package},
    {"bomb", Kind::Explosive},
    {"sand", Kind::Spread},
    {"net", Kind::Net},
    {"cocoon", Kind::Coocon},
    {"snail", Kind::Snail},
    {"rabbit", Kind::Rabbit},
    {"rock", Kind::Rock},
    {"boulder", Kind::Acorn},
    {"acorn", Kind::Acorn2},
    {"bush", Kind::Bush},
    {"cannon", Kind::Canon},
    {"crow", Kind::Crow},
    {"mole", Kind::Mole},
    {"spider", Kind::Spider},
    {"breaker", Kind::TileBreaker},
    {"nest", Kind::Nest},
    {"cabbage", Kind::Cabbage},
    {"locust", Kind::Locust},
    {"bee", Kind::Bee},
    {"slab", Kind::BackItem},
    {"bed", Kind::Beds},
    {"butterfly", Kind::CabbageButterfly},
    {"sanddrop", Kind::SpreadDrop},
    {"moledrop", Kind::MoleDrop},
};

Entry ReadWord(const std::string& word) {
  if (const auto known = WORDS.find(word); known != WORDS.end()) return known->second;
  // Without a digit the search gives npos, and min turns that into the word's length. So "crate3"
  // splits into "crate" and grade 3, while "crate" leaves an empty rest and falls back to grade 1.
  const size_t digits = std::min(word.find_first_of("0123456789"), word.size());
  const auto kind = KINDS.find(word.substr(0, digits));
  if (kind == KINDS.end()) throw std::invalid_argument("a sketch has no word \"" + word + "\"");
  return With(kind->second, GradeValue{ParseInt(word.substr(digits)).value_or(1)});
}

// Words may come in any order, since the filler is decided only after the last one. A cell such as
// "slab2" that names no main item still gets a chip, while "?" adds nothing and also keeps the
// filler out.
ItemData ReadCell(const std::string& text, bool isEven) {
  ItemData cell;
  bool isFilled = false;
  for (const std::string& word : Split(text, '+')) {
    isFilled |= word == "?";
    if (word == "." || word == "?") continue;
    const auto [kind, values] = ReadWord(word);
    cell.Set(kind, values);
    // Only an item of the main layer that the helper can turn into a real type takes the chip's
    // place.
    isFilled |= ItemDataTypeHelper::GetLayer(kind) == ItemLayerType::Main &&
                ItemDataTypeHelper::ItemDataToType(kind, values);
  }
  if (!isFilled) cell.Set(Kind::Tile, Chip(isEven ? ColorType::Purple : ColorType::White).second);
  return cell;
}

}  // namespace

SeasonLevel SketchLevel(std::string_view grid) {
  SeasonLevel level;
  for (const std::string& line : Split(grid, '\n')) {
    const std::vector<std::string> cells = SplitNonEmpty(line, ' ');
    // Blank lines are skipped and do not count as rows, so a raw string may start or end with a
    // line break.
    if (cells.empty()) continue;
    if (level.rows > 0 && cells.size() != level.items.size())
      throw std::invalid_argument("this row of a sketch is not as long as the first:" + line);
    // This sets the width on the first row and changes nothing on later ones, which have passed
    // the length check.
    level.items.resize(cells.size());
    for (size_t column = 0; column < cells.size(); ++column)
      level.items[column].items.push_back(ReadCell(cells[column], (column + level.rows) % 2 == 0));
    // Counted after the cells are read, because until then rows is the index of the current row.
    // The chequer relies on it: column 0 is purple in row 0 and white in row 1.
    ++level.rows;
  }
  level.cols = static_cast<int>(level.items.size());
  level.terms = {.gold = 30000, .silver = 20000, .bronze = 10000, .moves = 20};
  level.tasks = {{TaskType::Hose, 99}};
  level.generator.defaultWeights = {{ColorType::Purple, 1}, {ColorType::Orange, 1}, {ColorType::White, 1}};
  return level;
}

}  // namespace bw
