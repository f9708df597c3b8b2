/*
 * Turns a season into JSON text and back by walking its C++ types at compile time. VisitFields
 * gives the fields of each record, and ToJson and FromJson call themselves on every field, list
 * item and table entry until they reach a number, a string or an enumeration. Both directions
 * share that one walk, so a field added to it is written and read alike, and one left out is
 * silently lost on a round trip. Reading fills a default-built season in place and ends with a
 * check of each level's grid.
 */
#include "level_data/download/stored_season.h"

#include <algorithm>
#include <concepts>

#include "base/json.h"
#include "level_data/level_data_error.h"

namespace bw {
namespace {

// One list of each record's fields, in the order of the file, serves both directions.
template <class T, class Visit>
void VisitFields(T& record, Visit visit) {
  using Record = std::remove_const_t<T>;
// The member's own name becomes the JSON key: FIELD(cols) turns into visit("cols", record.cols).
// Renaming a member therefore changes the file format, and files stored before would leave that
// field at its default.
#define FIELD(name) visit(#name, record.name)
  if constexpr (std::same_as<Record, Season>) {
    FIELD(_id), FIELD(number), FIELD(description), FIELD(flying_object_name), FIELD(level_background);
    FIELD(season_background), FIELD(collection_image), FIELD(levels);
  } else if constexpr (std::same_as<Record, SeasonLevel>) {
    FIELD(items), FIELD(tasks), FIELD(generator), FIELD(terms), FIELD(startHintGroup), FIELD(cols),
        FIELD(rows);
    FIELD(isBonusLevel), FIELD(needPoints), FIELD(number);
  } else if constexpr (std::same_as<Record, LevelItemsCol>) {
    FIELD(items);
  } else if constexpr (std::same_as<Record, GeneratorInfo>) {
    FIELD(columns), FIELD(defaultWeights), FIELD(dropCount), FIELD(steepCount), FIELD(steep), FIELD(max);
    FIELD(bombs), FIELD(maxSnails), FIELD(maxBees), FIELD(maxRabbits), FIELD(spreadInfo), FIELD(moleInfo);
    FIELD(beeInfo);
  } else if constexpr (std::same_as<Record, ColumnGeneratorInfo>) {
    FIELD(weights), FIELD(available), FIELD(defaultColsDrop);
  } else if constexpr (std::derived_from<Record, CreaturePreferences>) {
    // BeeInfo, SpreadInfo and MoleInfo share this branch through their base. BeeInfo adds nothing,
    // so these four fields are all it stores.
    FIELD(active), FIELD(weights), FIELD(isSuperTileAvailable), FIELD(superTiles);
    if constexpr (std::same_as<Record, SpreadInfo>) FIELD(spreadDropWeight), FIELD(spreadNormalWeight);
    if constexpr (std::same_as<Record, MoleInfo>) FIELD(moleDropWeight), FIELD(moleNormalWeight);
  } else if constexpr (std::same_as<Record, LevelTerms>) {
    FIELD(gold), FIELD(silver), FIELD(bronze), FIELD(moves);
  } else {
    // A record type without a branch of its own stops the build here instead of being stored
    // without its fields.
    static_assert(std::same_as<Record, StartHintGroup>);
    FIELD(isEnabled), FIELD(i1), FIELD(j1), FIELD(i2), FIELD(j2);
  }
#undef FIELD
}

template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::same_as<T, std::string>;
template <class T>
concept Table = requires(T table) { table.Keys(); };
template <class T>
concept List = requires(T list) { list.emplace_back(); };

// The branches go from the most special kind to the least, and whatever is left counts as a
// record. A DropCount that holds 2 for Glove becomes {"_k": [3], "_v": [2]}, as Glove is number 3.
template <class T>
Json ToJson(const T& value) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<int>(value);
  } else if constexpr (Scalar<T>) {
    return value;
  } else if constexpr (Table<T>) {
    return Json::Object({{"_k", ToJson(value.Keys())}, {"_v", ToJson(value.Values())}});
  } else if constexpr (List<T>) {
    Json list = Json::Array();
    for (const typename T::value_type& item : value) list.Add(ToJson(item));
    return list;
  } else {
    Json object = Json::Object();
    VisitFields(value, [&](const char* key, const auto& field) { object.Set(key, ToJson(field)); });
    return object;
  }
}

// Overwrites only what the JSON gives, so the value must come in with its defaults already set.
template <class T>
void FromJson(const Json& json, T& value) {
  if (json.IsNull()) return;
  if constexpr (std::is_enum_v<T>) {
    value = static_cast<T>(json.AsInt());
    // The cast accepts a number that belongs to no enumerator, so the check comes after it: a
    // value without a name is refused.
    if (NameOf(value).empty()) throw LevelDataError("An unknown kind: " + json.Dump());
  } else if constexpr (std::same_as<T, std::string>) {
    value = json.AsString();
  } else if constexpr (std::same_as<T, float>) {
    value = json.AsFloat();
  } else if constexpr (Scalar<T>) {
    value = json.AsInt();
  } else if constexpr (Table<T>) {
    // A table is rebuilt only from both its lists. A key beyond the values gets the default, and a key given
    // twice keeps its last value.
    const Json& keys = json["_k"];
    const Json& values = json["_v"];
    if (keys.IsNull() || values.IsNull()) return;
    if (!keys.IsArray() || !values.IsArray()) throw LevelDataError("A table's keys or values are no list");
    value.clear();
    for (size_t i = 0; i < keys.Size(); ++i) {
      typename T::Entry entry;
      FromJson(keys[i], entry.first);
      if (i < values.Size()) FromJson(values[i], entry.second);
      value.Set(entry.first, std::move(entry.second));
    }
  } else if constexpr (List<T>) {
    // Items are appended, so the list must start empty. A null item still adds a default element,
    // which keeps the later ones at their positions; for grid columns the position is the column
    // number.
    for (const Json& item : json.Items()) FromJson(item, value.emplace_back());
  } else {
    VisitFields(value, [&](const char* key, auto& field) { FromJson(json[key], field); });
  }
}

// With cols 2 and rows 3, the level needs exactly two columns of length 3.
bool HasWholeGrid(const SeasonLevel& level) {
  return std::ssize(level.items) == level.cols &&
         std::ranges::all_of(level.items,
                             [&](const LevelItemsCol& column) { return column.Length() == level.rows; });
}

}  // namespace

std::string StoredSeason::Write(const Season& season) {
  return ToJson(season).Dump();
}

Season StoredSeason::Read(std::string_view text) {
  Season season;
  FromJson(Json::Parse(text), season);
  // A missing key passes through FromJson without an error, so a level that lost its items, cols
  // or rows would show up only here, as sizes that disagree.
  if (!std::ranges::all_of(season.levels, HasWholeGrid)) throw LevelDataError("A level's grid is not whole");
  return season;
}

}  // namespace bw
