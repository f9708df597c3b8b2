/*
 * Turns the values of a cell's entries into texts in a ValueDictionary and back. Each record's
 * ReadFrom and WriteTo hand over their fields by name, and the helpers at the top choose the text
 * form from the field's C++ type. An absent key leaves its field as it was, while a text that
 * can't be parsed throws LevelDataError. The colour weights go through one table, which the
 * conversions to and from ColorWeight share.
 */
#include "level_data/item_values.h"

#include <string>
#include <string_view>
#include <type_traits>

#include "base/text.h"
#include "level_data/level_data_error.h"
#include "level_data/value_dictionary.h"

namespace bw {
namespace {

// A record's fields are simple or enumerations; any other kind would have no text form.
template <class T>
constexpr bool HasText = ValueDictionary::IsSimple<T>() || std::is_enum_v<T>;

// The branch is chosen at compile time. An enumerator is stored by its name, not its number, so
// renaming one changes the stored text while renumbering doesn't.
template <class T>
std::string Encode(T value) {
  static_assert(HasText<T>);
  if constexpr (std::is_enum_v<T>) {
    return std::string(NameOf(value));
  } else {
    return ToText(value);
  }
}

// The inverse of Encode. The field's name serves only the error text.
template <class T>
T Decode(std::string_view text, std::string_view field) {
  static_assert(HasText<T>);
  std::optional<T> value;
  if constexpr (std::is_enum_v<T>) {
    value = ParseEnum<T>(text);
  } else if constexpr (std::is_same_v<T, bool>) {
    value = ParseBool(text);
  } else if constexpr (std::is_same_v<T, int>) {
    value = ParseInt(text);
  } else {
    // Takes every simple type that is neither bool nor int, so a further simple type needs a
    // branch of its own above.
    value = ParseFloat(text);
  }
  // Tests the optional and not the value inside it: a parsed 0 or false is a good result and must
  // not throw.
  if (!value) throw LevelDataError(Format("\"{0}\" is no value for {1}", text, field));
  return *value;
}

// Only an absent key keeps the present value, which in a fresh record is the default from the
// header. A key with an empty text still goes to Decode.
template <class T>
void Read(const ValueDictionary& values, const char* field, T& value) {
  if (const std::string* text = values.Find(field)) value = Decode<T>(*text, field);
}

// Writes default values too, so a later change of a default in the header doesn't alter records
// already written.
template <class T>
void Write(ValueDictionary& values, const char* field, T value) {
  values.Set(field, Encode(value));
}

// Lists are joined with commas; an empty piece stands for 0 or false. An empty text leaves the list absent.
template <class T>
void ReadList(const ValueDictionary& values, const char* field, std::optional<std::vector<T>>& list) {
  const std::string text = values.Get(field);
  if (text.empty()) return;
  // Drops earlier elements before filling. As a list of int, "2,,1" gives 2, 0, 1. If a piece
  // throws, the pieces before it are already in the list.
  list.emplace();
  for (const std::string& piece : Split(text, ','))
    list->push_back(piece.empty() ? T{} : Decode<T>(piece, field));
}

// An absent list leaves its key as it is; an empty one is written as an empty text.
template <class T>
void WriteList(ValueDictionary& values, const char* field, const std::optional<std::vector<T>>& list) {
  if (!list) return;
  std::vector<std::string> pieces;
  // The element is copied as a T because a vector<bool> yields proxies; with the proxy's type,
  // Encode would not compile.
  for (const T element : *list) pieces.push_back(Encode(element));
  values.Set(field, Join(pieces, ","));
}

// Ties a colour to its stored name and, through a pointer to member, to its field, so that one
// loop serves lairs and twisters alike.
struct ColorField {
  ColorType color;
  const char* name;
  float ColorWeightFields::* weight;
};

// Reading, writing and both ColorWeight conversions loop over this table alone. A colour added to
// the struct without a row here would be passed over by all four, with no error.
constexpr ColorField COLOR_FIELDS[] = {
    {ColorType::Red, "red", &ColorWeightFields::red},
    {ColorType::Green, "green", &ColorWeightFields::green},
    {ColorType::Blue, "blue", &ColorWeightFields::blue},
    {ColorType::Purple, "purple", &ColorWeightFields::purple},
    {ColorType::Orange, "orange", &ColorWeightFields::orange},
    {ColorType::Yellow, "yellow", &ColorWeightFields::yellow},
    {ColorType::White, "white", &ColorWeightFields::white},
};

void ReadColors(const ValueDictionary& values, ColorWeightFields& colors) {
  for (const ColorField& field : COLOR_FIELDS) Read(values, field.name, colors.*field.weight);
}

void WriteColors(ValueDictionary& values, const ColorWeightFields& colors) {
  for (const ColorField& field : COLOR_FIELDS) Write(values, field.name, colors.*field.weight);
}

}  // namespace

ColorWeight ColorWeightFields::ColorWeights() const {
  ColorWeight weights;
  for (const ColorField& field : COLOR_FIELDS) weights.Set(field.color, this->*field.weight);
  return weights;
}

// Assigns all seven fields, so no weight from before the call survives.
void ColorWeightFields::SetColorWeights(const ColorWeight& weights) {
  for (const ColorField& field : COLOR_FIELDS) this->*field.weight = weights.Get(field.color);
}

SuperTileFlags TwisterValue::SuperTilePriorities() const {
  return {{SuperTileType::Horizontal, isHorizontalPriority},
          {SuperTileType::Vertical, isVerticalPriority},
          {SuperTileType::Cross, isCrossPriority},
          {SuperTileType::Super, isSuperlongPriority}};
}

// Must keep the same pairs as SuperTilePriorities, or a round trip would swap flags. Note that the
// kind Super belongs to isSuperlongPriority.
void TwisterValue::SetSuperTilePriorities(const SuperTileFlags& priorities) {
  isHorizontalPriority = priorities.Get(SuperTileType::Horizontal);
  isVerticalPriority = priorities.Get(SuperTileType::Vertical);
  isCrossPriority = priorities.Get(SuperTileType::Cross);
  isSuperlongPriority = priorities.Get(SuperTileType::Super);
}

void GradeValue::ReadFrom(const ValueDictionary& values) {
  Read(values, "grade", grade);
}

void GradeValue::WriteTo(ValueDictionary& values) const {
  Write(values, "grade", grade);
}

void TileValue::ReadFrom(const ValueDictionary& values) {
  Read(values, "color", color);
}

void TileValue::WriteTo(ValueDictionary& values) const {
  Write(values, "color", color);
}

void BottomItemValue::ReadFrom(const ValueDictionary& values) {
  Read(values, "type", type);
}

void BottomItemValue::WriteTo(ValueDictionary& values) const {
  Write(values, "type", type);
}

void SuperTileValue::ReadFrom(const ValueDictionary& values) {
  Read(values, "type", type);
}

void SuperTileValue::WriteTo(ValueDictionary& values) const {
  Write(values, "type", type);
}

void CropValue::ReadFrom(const ValueDictionary& values) {
  Read(values, "type", type);
}

void CropValue::WriteTo(ValueDictionary& values) const {
  Write(values, "type", type);
}

// The names here and in WriteTo have to agree. A mismatch raises no error, since Read passes over
// an absent key and the field keeps its default.
void CreekValue::ReadFrom(const ValueDictionary& values) {
  Read(values, "tile", tile);
  Read(values, "direction", direction);
  Read(values, "group", group);
  Read(values, "step", step);
  Read(values, "portalType", portalType);
  Read(values, "portalGroup", portalGroup);
}

void CreekValue::WriteTo(ValueDictionary& values) const {
  Write(values, "tile", tile);
  Write(values, "direction", direction);
  Write(values, "group", group);
  Write(values, "step", step);
  Write(values, "portalType", portalType);
  Write(values, "portalGroup", portalGroup);
}

// Passes itself on as its ColorWeightFields base. The colours lie in the same dictionary as the
// other fields, without a prefix, so a new field can't take a colour's name.
void LairValue::ReadFrom(const ValueDictionary& values) {
  Read(values, "count", count);
  Read(values, "steep", steep);
  Read(values, "movesMode", movesMode);
  ReadColors(values, *this);
}

void LairValue::WriteTo(ValueDictionary& values) const {
  Write(values, "count", count);
  Write(values, "steep", steep);
  Write(values, "movesMode", movesMode);
  WriteColors(values, *this);
}

// The key "player_moves" belongs to this record; the level file has the same number under
// "pl_moves", which ReadHive translates.
void BeeHiveValue::ReadFrom(const ValueDictionary& values) {
  Read(values, "weightBee1", weightBee1);
  Read(values, "weightBee2", weightBee2);
  Read(values, "count", count);
  Read(values, "steep", steep);
  Read(values, "player_moves", player_moves);
}

void BeeHiveValue::WriteTo(ValueDictionary& values) const {
  Write(values, "weightBee1", weightBee1);
  Write(values, "weightBee2", weightBee2);
  Write(values, "count", count);
  Write(values, "steep", steep);
  Write(values, "player_moves", player_moves);
}

// The two lists are read independently and their lengths aren't compared here; ReadSheep builds
// them equally long.
void SheepValue::ReadFrom(const ValueDictionary& values) {
  ReadList(values, "quantity", quantity);
  ReadList(values, "clockwise", clockwise);
}

void SheepValue::WriteTo(ValueDictionary& values) const {
  WriteList(values, "quantity", quantity);
  WriteList(values, "clockwise", clockwise);
}

void TwisterValue::ReadFrom(const ValueDictionary& values) {
  Read(values, "active", active);
  ReadColors(values, *this);
  Read(values, "isSuperTileAvailable", isSuperTileAvailable);
  Read(values, "isHorizontalPriority", isHorizontalPriority);
  Read(values, "isVerticalPriority", isVerticalPriority);
  Read(values, "isCrossPriority", isCrossPriority);
  Read(values, "isSuperlongPriority", isSuperlongPriority);
}

// Stores the four priorities one by one under their field names, not as the table that
// SuperTilePriorities makes.
void TwisterValue::WriteTo(ValueDictionary& values) const {
  Write(values, "active", active);
  WriteColors(values, *this);
  Write(values, "isSuperTileAvailable", isSuperTileAvailable);
  Write(values, "isHorizontalPriority", isHorizontalPriority);
  Write(values, "isVerticalPriority", isVerticalPriority);
  Write(values, "isCrossPriority", isCrossPriority);
  Write(values, "isSuperlongPriority", isSuperlongPriority);
}

}  // namespace bw
