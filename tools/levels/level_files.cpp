/*
 * Reads and writes the files behind the level tools and finds levels that are too much alike. In
 * memory a level goes by its overall number, while a season file counts from 1 within the season,
 * so reading and writing convert between the two. Files that can't be read, parsed or written
 * raise std::runtime_error with their path.
 */
#include "levels/level_files.h"

#include <set>
#include <stdexcept>
#include <unordered_map>

#include "base/text.h"
#include "boot/installation.h"
#include "level_data/season_words.h"
#include "level_data/seasons_json_parser.h"
#include "levels/level_numbers.h"
#include "platform/files.h"

namespace bw {
namespace {

std::string ToolPath(std::string_view name) {
  return Format("{0}/../tools/levels/{1}", RequireAssetsFolder(), name);
}

std::string SeasonPath(int season) {
  return Format("{0}/seasons/Season{1}.json", RequireAssetsFolder(), season);
}

std::string ReadFile(const std::string& path) {
  std::optional<std::string> text = Files::Read(path);
  if (!text) throw std::runtime_error("Cannot read " + path);
  return std::move(*text);
}

Json ReadJson(const std::string& path) {
  std::string error;
  std::optional<Json> json = Json::TryParse(ReadFile(path), &error);
  if (!json) throw std::runtime_error(path + ": " + error);
  return std::move(*json);
}

// The short members first, so that a line can be read from its start.
Json InReadingOrder(int number, const Json& level) {
  Json ordered = Json::Object();
  // Setting these first fixes their place; the loop below sets them again along with the rest.
  for (const char* key : {"level", "moves", "bronze", "silver", "gold"}) ordered.Set(key, level[key]);
  for (const auto& [key, value] : level.Members()) ordered.Set(key, value);
  // Replaces the number with the place within the season, the reverse of what ReadBuiltInLevels
  // does.
  return ordered.Set("level", IndexInSeason(number) + 1);
}

// Tells only cells from gaps, whatever the cells hold.
std::string ShapeOf(const Json& level) {
  std::string shape;
  for (const Json& row : level["items"].Items()) {
    for (const Json& cell : row.Items()) shape += cell.IsNull() ? '.' : '#';
    shape += '\n';
  }
  return shape;
}

std::set<TaskType> GoalsOf(const Json& level) {
  std::set<TaskType> goals;
  // Keeps the kinds of goal and drops the counts, so 10 or 30 of the same thing compare as equal.
  for (const auto& [goal, count] : SeasonsJsonParser::ParseLevel(level).tasks) goals.insert(goal);
  return goals;
}

}  // namespace

LevelSet ReadBuiltInLevels() {
  LevelSet levels;
  for (const int first : LevelsBetween(1, LAST_SIDE_LEVEL)) {
    // Only the first number of each season gets past this, and a season without a file is skipped.
    if (IndexInSeason(first) != 0 || !Files::Exists(SeasonPath(SeasonOf(first)))) continue;
    const Json season = ReadJson(SeasonPath(SeasonOf(first)));
    // In a season that starts at 21, the level marked 3 becomes 21 + 3 - 1 = 23.
    for (const Json& level : season.GetArray("levels")) levels[first + level.GetInt("level") - 1] = level;
  }
  return levels;
}

LevelSet ReadHandMadeLevels() {
  LevelSet levels;
  for (const std::string& name : Files::List(ToolPath("handmade"))) {
    // "level_57.json" gives 57; files whose names leave no number are passed over.
    const std::optional<int> number = ParseInt(ReplaceAll(ReplaceAll(name, "level_", ""), ".json", ""));
    if (number) levels[*number] = ReadJson(ToolPath("handmade/" + name));
  }
  return levels;
}

std::vector<Stencil> ReadStencils(std::string_view name) {
  return ParseStencils(ReadFile(ToolPath(Format("recipes/{0}.txt", name))));
}

void WriteSeason(int season, std::string_view title, const LevelSet& levels) {
  std::vector<std::string> lines;
  for (const auto& [number, level] : levels) {
    if (SeasonOf(number) == season) lines.push_back(InReadingOrder(number, level).Dump());
  }
  // Read on the first call and kept for later seasons.
  static const Json IMAGES = ReadJson(RequireAssetsFolder() + "/config/CollectionImages.json");
  const std::string image = IMAGES["collectionImageName"][static_cast<size_t>(season - 1)].AsString();
  std::string head =
      Json::Object({{"season", season}, {"description", title}, {"collection_image", image}}).Dump();
  // Takes off the closing brace so that the levels can be added by hand, one to a line.
  head.pop_back();
  WriteFile(SeasonPath(season), head + ",\"levels\":[\n" + Join(lines, ",\n") + "\n]}\n");
}

void WriteFile(const std::string& path, std::string_view contents) {
  std::string error;
  if (!Files::Write(path, contents, &error)) throw std::runtime_error("Cannot write " + path + ": " + error);
}

// Describes the board so that small differences don't count: chip colours, the contents of objects
// and the number on a bomb are left out. A plain coloured chip gives ",", a cell with {"crate": 2}
// gives "crate2," and a gap gives ".".
std::string LayoutOf(const Json& level) {
  std::string layout;
  for (const Json& row : level["items"].Items()) {
    for (const Json& cell : row.Items()) {
      for (const auto& [key, value] : cell.Members()) {
        const bool isChip = key == "tile" && SeasonWords::FindColor(value.AsString());
        if (!isChip) layout += value.IsObject() || key == "bomb" ? key : key + value.Dump();
      }
      layout += cell.IsNull() ? '.' : ',';
    }
    layout += '\n';
  }
  return layout;
}

std::vector<std::pair<int, int>> FindRepeats(const LevelSet& levels) {
  std::vector<std::pair<int, int>> repeats;
  std::unordered_map<std::string, int> firstWithLayout;
  for (const auto& [number, level] : levels) {
    // emplace keeps an earlier entry, so later repeats are all paired with the first: if 5, 9 and
    // 12 match, the pairs are 5 and 9, and 5 and 12.
    const int first = firstWithLayout.emplace(LayoutOf(level), number).first->second;
    if (first != number) repeats.emplace_back(first, number);
    // Neighbours are held to a stricter rule: the same shape with the same kinds of goal is
    // already a repeat. A pair that fails both tests is listed twice.
    const auto before = levels.find(number - 1);
    if (before != levels.end() && ShapeOf(before->second) == ShapeOf(level) &&
        GoalsOf(before->second) == GoalsOf(level))
      repeats.emplace_back(number - 1, number);
  }
  return repeats;
}

}  // namespace bw
