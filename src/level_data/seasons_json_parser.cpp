/*
 * Builds seasons and their levels from JSON values or texts. The text entry points parse first and
 * then join the JSON path, where ParseSeason reads the season's fields and hands each level to
 * ParseLevel. Both lists go through ParseSorted. Each stage wraps its errors with Within, so a bad
 * "moves" reads like: season 3: level 12: "moves": and then the cause.
 */
#include "level_data/seasons_json_parser.h"

#include <algorithm>
#include <concepts>
#include <type_traits>

#include "level_data/parsing/finishing.h"
#include "level_data/parsing/generator_reader.h"
#include "level_data/parsing/grid_reader.h"
#include "level_data/parsing/reading.h"
#include "level_data/season_words.h"

namespace bw {
namespace {

using namespace SeasonReading;

// `what` is also the Format pattern given to Within, with no arguments, so it must hold no
// placeholder such as {0}.
Json ParseObject(std::string_view text, std::string_view what) {
  Json json = Within([&] { return Json::Parse(text); }, what);
  if (!json.IsObject()) throw LevelDataError(Format("{0} is not a JSON object", what));
  return json;
}

const std::vector<Json>& ReadList(const Json& object, std::string_view key) {
  const Json& value = object[key];
  // An empty text passes as if no list were given; any other text is refused.
  if (value.IsString() && !value.AsString().empty())
    throw LevelDataError(Format("\"{0}\" must be a list", key));
  return value.Items();
}

// A level without a hint passes null here, which gives a disabled hint with all four indices 0.
StartHintGroup ReadHint(const Json& hint) {
  return {.isEnabled = ReadBool(hint, "enable"),
          .i1 = ReadInt(hint, "x_1"),
          .j1 = ReadInt(hint, "y_1"),
          .i2 = ReadInt(hint, "x_2"),
          .j2 = ReadInt(hint, "y_2")};
}

TaskCount ReadGoals(const Json& targets) {
  TaskCount goals;
  // Walks the file's keys, not the word table, so that the goals follow the file's order.
  for (const JsonMember& member : RequireObject(targets).Members()) {
    if (const auto goal = FindByName(SeasonWords::Goals(), member.key))
      goals.Set(*goal, ReadInt(targets, member.key));
  }
  return goals;
}

SeasonLevel ReadLevel(const Json& object) {
  SeasonLevel level;
  level.cols = ReadInt(object, "cols");
  level.rows = ReadInt(object, "rows");
  level.needPoints = ReadInt(object, "need_points");
  level.number = ReadInt(object, "level");
  level.generator = ReadGenerator(object);
  level.startHintGroup = ReadHint(ReadOptionalObject(object, "hint"));
  // The grid is checked against cols and rows, so both must be read before this.
  level.items = ReadGrid(object["items"], level.cols, level.rows);
  if (const Json* targets = object.Find("target_items")) {
    level.tasks = Within([&] { return ReadGoals(*targets); }, "\"target_items\"");
  }
  level.terms = {.gold = ReadInt(object, "gold"),
                 .silver = ReadInt(object, "silver"),
                 .bronze = ReadInt(object, "bronze"),
                 .moves = ReadInt(object, "moves")};
  // These two work on the finished level, so the grid and the goals from the file must be in place
  // first.
  AddGoalsFromCells(level);
  BendCreeks(level);
  return level;
}

// "img/collection/kettle.png" gives "kettle".
std::string ImageNameOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  // A path without a slash is used whole. Every ".png" in the name is removed, not only one at the
  // end.
  return ReplaceAll(slash == std::string_view::npos ? path : path.substr(slash + 1), ".png", "");
}

// Equal numbers keep their order. A null in a list of objects stands for nothing.
template <class Record, class Sources, class Parse>
std::vector<Record> ParseSorted(const Sources& sources, Parse parse) {
  std::vector<Record> records;
  for (const auto& source : sources) {
    // Only a JSON source can be null; a text has no IsNull, so for texts this test isn't compiled.
    if constexpr (std::same_as<std::decay_t<decltype(source)>, Json>) {
      if (source.IsNull()) continue;
    }
    records.push_back(parse(source));
  }
  std::ranges::stable_sort(records, {}, &Record::number);
  return records;
}

Season ReadSeason(const Json& object) {
  Season season;
  season._id = ReadText(object, "_id");
  season.number = ReadInt(object, "season");
  season.description = ReadText(object, "description");
  season.flying_object_name = ReadText(object, "flying_objects_name");
  season.collection_image = ImageNameOf(ReadText(object, "collection_image"));
  season.levels = ParseSorted<SeasonLevel>(ReadList(object, "levels"), SeasonsJsonParser::ParseLevel);
  return season;
}

}  // namespace

std::vector<Season> SeasonsJsonParser::Parse(std::span<const Json> seasons) {
  return ParseSorted<Season>(seasons, ParseSeason);
}

std::vector<Season> SeasonsJsonParser::Parse(std::string_view jsonString) {
  // The parsed object is a temporary that lives to the end of this statement, which keeps the list
  // that ReadList refers to valid while Parse reads it.
  return Parse(ReadList(ParseObject(jsonString, "the list of seasons"), "seasons"));
}

std::vector<Season> SeasonsJsonParser::Parse(std::span<const std::string> seasons) {
  return ParseSorted<Season>(seasons, ParseSeasonText);
}

Season SeasonsJsonParser::ParseSeason(const Json& season) {
  // The error names the season "?" when it gives no number of its own.
  return Within([&] { return ReadSeason(RequireObject(season)); }, "season {0}",
                season.GetString("season", "?"));
}

Season SeasonsJsonParser::ParseSeasonText(std::string_view text) {
  // Text that doesn't parse is reported as "the season", since its number isn't known yet.
  return ParseSeason(ParseObject(text, "the season"));
}

SeasonLevel SeasonsJsonParser::ParseLevel(const Json& level) {
  return Within([&] { return ReadLevel(RequireObject(level)); }, "level {0}", level.GetString("level", "?"));
}

SeasonLevel SeasonsJsonParser::ParseLevelText(std::string_view text) {
  return ParseLevel(ParseObject(text, "the level"));
}

}  // namespace bw
