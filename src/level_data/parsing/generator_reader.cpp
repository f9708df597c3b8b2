/*
 * Builds a level's GeneratorInfo from its JSON object: weights and counts for refills, settings
 * for each column, and preferences for sand, moles and bees. Small readers each turn one object
 * into a table, and ReadGenerator puts the results together. Some objects are read more than once,
 * for different kinds of key.
 */
#include "level_data/parsing/generator_reader.h"

#include <algorithm>

#include "level_data/parsing/reading.h"
#include "level_data/season_words.h"

namespace bw::SeasonReading {
namespace {

DropCount ReadDropCounts(const Json& level, std::string_view key) {
  DropCount counts;
  for (const JsonMember& member : ReadOptionalObject(level, key).Members()) {
    // Keys that name no drop are passed over. This lets "factor" serve both as colour weights and
    // as drop counts.
    const auto type = FindByName(SeasonWords::Drops(), member.key);
    if (type)
      counts.Set(*type, Within([&] { return member.value.AsInt(); }, "\"{0}\" of \"{1}\"", member.key, key));
  }
  return counts;
}

CreaturePreferences ReadPreferences(const Json& object) {
  const ColorWeight weights = ReadColorWeights(object);
  // The first member records whether the weights add up to one; the weights are kept either way.
  return {AddsUpToOne(weights), weights, ReadBool(object, "tile_super"), ReadSuperTileFlags(object)};
}

// A column's list only rules kinds out.
std::vector<DropItemType> ReadAvailableDrops(const Json& object) {
  std::vector<DropItemType> available;
  for (const auto& [type, word] : SeasonWords::Drops()) {
    // A kind is left out only if its key is present and false, so an empty object makes every kind
    // available.
    if (!object.Has(word) || ReadBool(object, word)) available.push_back(type);
  }
  return available;
}

// There are as many columns as the larger table has keys, looked up as "0", "1", ... whatever its keys are.
std::vector<ColumnGeneratorInfo> ReadColumns(const Json& level) {
  const Json& factors = level.GetObject("colsFactor");
  const Json& drops = level.GetObject("colsDrop");
  // With keys for 3 columns in one table and 5 in the other there are 5 columns, and the last two
  // find nothing in the smaller table.
  std::vector<ColumnGeneratorInfo> columns(std::max(factors.Size(), drops.Size()));
  bool anySettings = false;
  for (std::size_t index = 0; index < columns.size(); ++index) {
    ColumnGeneratorInfo& column = columns[index];
    const std::string key = std::to_string(index);
    column.weights = ReadColorWeights(ReadOptionalObject(factors, key));
    const Json& dropList = ReadOptionalObject(drops, key);
    // Keeps a column without a list apart from one whose list rules out every kind; both have an
    // empty available.
    column.defaultColsDrop = dropList.IsNull();
    if (!column.defaultColsDrop) column.available = ReadAvailableDrops(dropList);
    anySettings = anySettings || !column.weights.empty() || !column.available.empty();
  }
  // If no column has a weight or an available kind, the whole list is given up, and with it the
  // defaultColsDrop flags.
  if (!anySettings) columns.clear();
  return columns;
}

}  // namespace

// "max" is used twice: as drop counts by kind, and for the three creature limits under keys of
// their own.
GeneratorInfo ReadGenerator(const Json& level) {
  const Json& max = ReadOptionalObject(level, "max");
  const Json& sand = ReadOptionalObject(level, "sand");
  const Json& mole = ReadOptionalObject(level, "mole");
  return {
      .columns = Within([&] { return ReadColumns(level); }, "column settings"),
      .defaultWeights = ReadColorWeights(ReadOptionalObject(level, "factor")),
      .dropCount = ReadDropCounts(level, "factor"),
      .steepCount = ReadDropCounts(level, "count_steep"),
      .steep = ReadDropCounts(level, "steep"),
      .max = ReadDropCounts(level, "max"),
      .bombs = ReadDropCounts(level, "bombs"),
      .maxSnails = max.GetInt("max_snail"),
      .maxBees = max.GetInt("max_bee"),
      .maxRabbits = max.GetInt("max_rabbit"),
      .spreadInfo = {ReadPreferences(sand), ReadFloat(sand, "moves_sand_drop"),
                     ReadFloat(sand, "moves_sand")},
      .moleInfo = {ReadPreferences(mole), ReadFloat(mole, "moves_mole_drop"), ReadFloat(mole, "moves_mole")},
      .beeInfo = {ReadPreferences(ReadOptionalObject(level, "beeSettings"))},
  };
}

}  // namespace bw::SeasonReading
