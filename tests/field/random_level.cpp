/*
 * Rolls a board of random size, fills its cells from a small random palette of entries, sometimes
 * lays a whole creek or root over it, and wraps the result in a level with goals and generator
 * settings. The cells have to come first, because the creek and the root edit cells that are
 * already there, and the finished board is then put into the level. All draws come from the one
 * Random passed in, so adding or moving a draw shifts the ones after it.
 */
#include "field/random_level.h"

#include <iterator>

#include "base/text.h"
#include "level_data/season_words.h"

namespace bw {
namespace {

// What may lie in a cell. "#" becomes a number from 1 to 3, and "@" a colour.
constexpr const char* CELL_ENTRIES[] = {
    R"({"acorn": true})",
    R"({"acorn_2": true})",
    R"({"rock": true})",
    R"({"crow": true})",
    R"({"mole": true})",
    R"({"torn": true})",
    R"({"sand": true})",
    R"({"sand_drop": true, "mole_drop": true})",
    R"({"net": true})",
    R"({"spider": 1})",
    R"({"snail": true})",
    R"({"rabbit": true})",
    R"({"crate": #})",
    R"({"lock": #})",
    R"({"cocoon": 1})",
    R"({"worm": #})",
    R"({"stump": #})",
    R"({"tile": "@", "bomb": 1#})",
    R"({"bomb": #})",
    R"({"gun": #})",
    R"({"stone": #})",
    R"({"grig": #})",
    R"({"hole": 1})",
    R"({"bee": #})",
    R"({"beds": #})",
    R"({"bush": #})",
    R"({"cabbage": #})",
    R"({"cabbage": #, "lives": #})",
    R"({"tile": "bank"})",
    R"({"tile": "glove"})",
    R"({"super_tile": "horizontal"})",
    R"({"super_tile": "vertical"})",
    R"({"super_tile": "both"})",
    R"({"super_tile": "butterfly"})",
    R"({"nora": {"steep": #, "count": #, "@": 1}})",
    R"({"rabbit_nora": {"m_steep": #, "m_add_steep": 2, "@": 1}})",
    R"({"rabbit_nora": {"is_steep": true, "steep": #}})",
    R"({"hive": {"state_1": 1, "pl_moves": #}})",
    R"({"hive": {"steep": #, "count": #}})",
    R"({"sheep": {"it1": {"step": #}, "it2": {"step": 1, "left": true}}})",
    R"({"beds": 1, "crop": {"root": true, "name": "carrot", "w": #, "h": 2}})",
    R"({"creek": {"direction": "r", "group": #, "step": #}})",
    R"({"twister": {}})",
    R"({"twister": {"@": 1, "tile_super": true, "both": true}})",
};

// Good for one level: the size is drawn on construction, and Roll appends its rows to the same
// _items.
class LevelRoller {
 public:
  explicit LevelRoller(Random& random) : _random(random) {}

  Json Roll() {
    RollCells();
    if (OneIn(4)) AddCreek();
    if (OneIn(5)) AddRoot();
    Json level = Json::Object({{"level", 1},
                               {"cols", _columns},
                               {"rows", _rows},
                               {"moves", _random.Range(0, 30)},
                               {"bronze", 1000},
                               {"silver", 5000},
                               {"gold", 9000},
                               {"items", _items}});
    // One to four goals are drawn, and a name drawn twice leaves fewer.
    for (int goals = _random.Range(1, 5); goals > 0; --goals) {
      level.Edit("target_items").Set(Pick(SeasonWords::Goals()).name, _random.Range(1, 20));
    }
    AddGenerator(level);
    return level;
  }

 private:
  // The upper bound of Range is exclusive: OneIn(4) draws 0 to 3 and is true for one of the four.
  bool OneIn(int count) { return _random.Range(0, count) == 0; }

  template <class Table>
  auto Pick(const Table& table) -> decltype(table[0]) {
    // The table must not be empty, or there is no index to draw.
    return table[_random.Range(0, static_cast<int>(std::size(table)))];
  }

  Json Fill(std::string_view pattern) {
    std::string text;
    for (const char letter : pattern) {
      if (letter == '#') {
        // Each "#" is rolled separately, so "1#" becomes 11, 12 or 13, and two of them in one
        // entry may differ.
        text += ToText(_random.Range(1, 4));
      } else if (letter == '@') {
        text += Pick(SeasonWords::Colors()).name;
      } else {
        text += letter;
      }
    }
    // An entry has to be valid JSON once its marks are replaced, and the marks are replaced in
    // keys as well as in values.
    return Json::Parse(text);
  }

  // The board is stored row by row, so the row is looked up first. The result refers to the stored
  // cell, and changes to it go straight into _items.
  Json& Cell(int column, int row) { return _items.EditItems()[row].EditItems()[column]; }

  void RollCells() {
    // One board in five draws 60 entries, repeats included, and the others make do with one to
    // seven, so the same few mechanics meet again and again.
    std::vector<const char*> palette(OneIn(5) ? 60 : _random.Range(1, 8));
    for (const char*& entry : palette) entry = Pick(CELL_ENTRIES);
    // This must stay above 1, since OneIn(1) is always true and the loop that fills a cell would
    // never end. At 2, half the cells get an entry and a quarter get at least two.
    const int sparseness = _random.Range(2, 9);
    for (int row = 0; row < _rows; ++row) {
      Json cells = Json::Array();
      for (int column = 0; column < _columns; ++column) {
        Json cell = Json::Object();
        while (OneIn(sparseness)) cell.Merge(Fill(Pick(palette)));
        cells.Add(OneIn(sparseness * 3) ? Json() : cell);
      }
      _items.Add(cells);
    }
  }

  // Whole creeks and roots would hardly ever come about by chance.
  void AddCreek() {
    const int row = _random.Range(0, _rows);
    for (int column = 0; column < _columns; ++column) {
      // The random creek entries use groups 1 to 3, so group 9 keeps this one apart from them.
      Cell(column, row).Set("creek", Fill(R"({"direction": "r", "group": 9, "step": #})"));
    }
    // Edit adds the portal to the creek written by the loop, whose direction, group and step have
    // to stay.
    Cell(0, row).Edit("creek").Set("portal", Fill(R"({"direction": "out", "group": 1})"));
    Cell(_columns - 1, row).Edit("creek").Set("portal", Fill(R"({"direction": "in", "group": 1})"));
  }

  void AddRoot() {
    // The last column and row are left out, because the root also needs the cell to the right and
    // the one below.
    const int column = _random.Range(0, _columns - 1);
    const int row = _random.Range(0, _rows - 1);
    for (int quarter = 0; quarter < 4; ++quarter) {
      // Quarters 1 and 2 go side by side in the upper row, 3 and 4 beneath them.
      Cell(column + quarter % 2, row + quarter / 2).Set("stump", quarter + 1);
    }
  }

  void AddGenerator(Json& level) {
    // Most levels get three to seven colours, and one in thirty gets just one or two. They are
    // taken from the start of the table, in order.
    const int colors = OneIn(30) ? _random.Range(1, 3) : _random.Range(3, 8);
    for (int i = 0; i < colors; ++i) level.Edit("factor").Set(SeasonWords::Colors()[i].name, 1);
    // Every further drop has an even chance, so half the levels have none.
    while (OneIn(2)) {
      const std::string_view drop = Pick(SeasonWords::Drops()).name;
      level.Edit("factor").Set(drop, 1);
      level.Edit("max").Set(drop, _random.Range(1, 4));
      if (!OneIn(4)) level.Edit("bombs").Set(drop, _random.Range(0, 12));
    }
    for (const char* limit : {"max_snail", "max_rabbit", "max_bee"}) {
      level.Edit("max").Set(limit, _random.Range(0, 5));
    }
    for (const char* settings : {"sand", "mole", "beeSettings"}) {
      if (OneIn(3)) level.Set(settings, Fill(R"({"@": 1, "tile_super": true, "moves_sand_drop": 0.5})"));
    }
  }

  // It has to be declared before the sizes, as their initializers draw from it and members are
  // initialized in the order of declaration.
  Random& _random;
  int _columns = OneIn(3) ? _random.Range(3, 9) : 8;
  int _rows = OneIn(3) ? _random.Range(3, 9) : 8;
  Json _items = Json::Array();
};

}  // namespace

Json RandomLevel(Random& random) {
  return LevelRoller(random).Roll();
}

}  // namespace bw
