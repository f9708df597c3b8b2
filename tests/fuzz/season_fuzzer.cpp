// Any text is a season or a LevelDataError, and whatever the parser accepts the field can read.

#include <cstdint>
#include <cstdlib>

#include "level_data/item_data_type_helper.h"
#include "level_data/level_data_error.h"
#include "level_data/seasons_json_parser.h"

namespace bw {
namespace {

// Asks every cell for each kind of value, whatever its type, because a reader must cope with
// values that do not fit.
void ReadEveryCell(const SeasonLevel& level) {
  for (int col = 0; col < level.cols; ++col) {
    for (int row = 0; row < level.rows; ++row) {
      const ItemData* cell = level.FindCell(col, row);
      // An accepted level has a cell at every place within its columns and rows.
      if (!cell) std::abort();
      for (const auto& [type, values] : *cell) {
        ItemDataTypeHelper::ItemDataToType(type, values);
        values.Get<GradeValue>();
        values.Get<LairValue>();
        values.Get<BeeHiveValue>();
        values.Get<SheepValue>();
        values.Get<CreekValue>();
        values.Get<TwisterValue>();
      }
    }
  }
}

}  // namespace
}  // namespace bw

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  bw::Season season;
  try {
    season = bw::SeasonsJsonParser::ParseSeasonText({reinterpret_cast<const char*>(data), size});
  } catch (const bw::LevelDataError&) {
    // Only this error counts as a proper refusal. Any other exception leaves the function and
    // stops the fuzzer.
    return 0;
  }
  for (const bw::SeasonLevel& level : season.levels) bw::ReadEveryCell(level);
  return 0;
}
