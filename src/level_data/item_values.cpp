#include "level_data/item_values.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>

#include "level_data/level_data_error.h"
#include "level_data/value_dictionary.h"

namespace bw {
namespace {

template <class T>
std::string ToText(T value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_enum_v<T>) {
    return std::string(NameOf(value));
  } else {
    char digits[32];
    return {digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr};
  }
}

bool SpellsWord(std::string_view text, std::string_view lowerCaseWord) {
  return std::ranges::equal(text, lowerCaseWord,
                            [](char letter, char lower) { return (letter | 0x20) == lower; });
}

template <class T>
T FromText(std::string_view text, std::string_view field) {
  if constexpr (std::is_same_v<T, bool>) {
    if (SpellsWord(text, "true")) return true;
    if (SpellsWord(text, "false")) return false;
  } else if constexpr (std::is_enum_v<T>) {
    if (const auto member = ParseEnum<T>(text)) return *member;
  } else {
    T number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error == std::errc() && stop == end) return number;
  }
  throw LevelDataError("\"" + std::string(text) + "\" is no value for " + std::string(field));
}

template <class T>
void Read(const ValueDictionary& values, const char* field, T& value) {
  if (const std::string* text = values.Find(field)) value = FromText<T>(*text, field);
}

template <class T>
void Write(ValueDictionary& values, const char* field, T value) {
  values.Set(field, ToText(value));
}

// Lists are joined with commas; an empty piece stands for 0 or false.
template <class T>
void ReadList(const ValueDictionary& values, const char* field, std::vector<T>& list) {
  const std::string* text = values.Find(field);
  if (!text || text->empty()) return;
  for (std::size_t start = 0; start <= text->size();) {
    const std::size_t end = std::min(text->find(',', start), text->size());
    const std::string_view piece = std::string_view(*text).substr(start, end - start);
    list.push_back(piece.empty() ? T{} : FromText<T>(piece, field));
    start = end + 1;
  }
}

template <class T>
void WriteList(ValueDictionary& values, const char* field, const std::vector<T>& list) {
  if (list.empty()) return;
  std::string text;
  for (const T element : list) text += ToText(element) + ',';
  text.pop_back();
  values.Set(field, std::move(text));
}

struct ColorField {
  ColorType color;
  const char* name;
  float ColorWeightFields::* weight;
};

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

void ColorWeightFields::SetColorWeights(const ColorWeight& weights) {
  for (const ColorField& field : COLOR_FIELDS) this->*field.weight = weights.GetOrDefault(field.color);
}

SuperTileFlags TwisterValue::SuperTilePriorities() const {
  return {{SuperTileType::Horizontal, isHorizontalPriority},
          {SuperTileType::Vertical, isVerticalPriority},
          {SuperTileType::Cross, isCrossPriority},
          {SuperTileType::Super, isSuperlongPriority}};
}

void TwisterValue::SetSuperTilePriorities(const SuperTileFlags& priorities) {
  isHorizontalPriority = priorities.GetOrDefault(SuperTileType::Horizontal);
  isVerticalPriority = priorities.GetOrDefault(SuperTileType::Vertical);
  isCrossPriority = priorities.GetOrDefault(SuperTileType::Cross);
  isSuperlongPriority = priorities.GetOrDefault(SuperTileType::Super);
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
