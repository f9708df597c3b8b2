/*
 * Holds a JSON value of any type and reads it leniently. A type tag says which field of the value
 * counts; texts, lists and objects live on the heap, each owned by one Json. Reads by key go
 * through operator[] and Convert, which turn numbers, flags and texts into one another, and what
 * is missing reads as a shared empty value. Changes go through Edit and EditItems, which turn a
 * null into the container needed and throw JsonError on any other type. JsonWriter produces the
 * text.
 */
#include "base/json.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <utility>

#include "base/json_writer.h"
#include "base/text.h"

namespace bw {
namespace {

// Lookups return references to these, so they need static storage; constinit has them ready before
// any dynamic initializer runs.
template <typename T>
constinit const T EMPTY{};

template <typename T>
std::optional<T> Narrow(double value) {
  if constexpr (std::is_integral_v<T>) {
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    value = RoundHalfToEven(value);
    const auto lowest = static_cast<double>(std::numeric_limits<T>::min());
    // The upper bound is -lowest, a power of two that a double holds exactly, whereas the largest
    // int64_t would round up to 2^63. The negated test also refuses NaN.
    if (!(value >= lowest && value < -lowest)) return std::nullopt;
  } else if (!std::isfinite(static_cast<T>(value))) {
    return std::nullopt;
  }
  return static_cast<T>(value);
}

template <typename T>
std::optional<T> FromNumber(auto number) {
  if constexpr (std::is_same_v<T, std::string>) {
    return ToText(number);
  } else if constexpr (std::is_same_v<T, bool>) {
    return number != 0;
  } else if constexpr (std::is_same_v<T, int64_t> && std::is_integral_v<decltype(number)>) {
    // Skips the detour through double, which would lose digits above 2^53.
    return number;
  } else {
    return Narrow<T>(static_cast<double>(number));
  }
}

template <typename T>
std::optional<T> FromText(const std::string& text) {
  if constexpr (std::is_same_v<T, bool>) {
    return ParseBool(text);
  } else if constexpr (std::is_same_v<T, int>) {
    return ParseInt(text);
  } else if constexpr (std::is_same_v<T, int64_t>) {
    return ParseLong(text);
  } else if constexpr (std::is_same_v<T, float>) {
    return ParseFloat(text);
  } else if constexpr (std::is_same_v<T, double>) {
    return ParseDouble(text);
  } else {
    return text;
  }
}

[[noreturn]] void ThrowExpected(std::string_view expected, const Json& found) {
  const std::string what = found.IsObject()  ? "an object"
                           : found.IsArray() ? "a list"
                                             : FirstCharacters(found.Dump(), 40);
  throw JsonError(Format("Expected {0} but found {1}", expected, what));
}

template <typename T>
T Require(std::optional<T> value, std::string_view expected, const Json& json) {
  // Null, and so a missing key, reads as zero, false or an empty text; any other value that does
  // not convert throws.
  if (!value && !json.IsNull()) ThrowExpected(expected, json);
  return std::move(value).value_or(T{});
}

}  // namespace

// The members of an object. Most objects are small and are simply searched; a big one gets an index.
struct Json::Table {
  static constexpr size_t INDEXED_SIZE = 32;

  JsonMember* Find(std::string_view key) {
    if (members.size() < INDEXED_SIZE) {
      const auto found = std::ranges::find(members, key, &JsonMember::key);
      return found == members.end() ? nullptr : &*found;
    }
    const auto found = index.find(std::string(key));
    return found == index.end() ? nullptr : &members[found->second];
  }

  void CompleteIndex() {
    if (members.size() < INDEXED_SIZE) return;
    // Relies on the index holding exactly the first index.size() members: the 32nd member brings
    // in all 32, later ones come singly. It stores positions because the vector may move its
    // elements.
    for (size_t i = index.size(); i < members.size(); ++i) index.emplace(members[i].key, i);
  }

  std::vector<JsonMember> members;
  std::unordered_map<std::string, size_t> index;
};

// Goes through the decimal text so that 0.1f is written as 0.1 and not as 0.10000000149011612.
Json::Json(float value) : Json(ParseDouble(ToText(value)).value_or(value)) {}

Json::Json(double value) : _type(Type::Real), _value{.real = value} {}

Json::Json(const char* text) : Json(std::string(text)) {}

Json::Json(std::string_view text) : Json(std::string(text)) {}

Json::Json(std::string text) : _type(Type::String), _value{.text = new std::string(std::move(text))} {}

// The initializers copy the bare pointer; an owned value must then be cloned, or two destructors
// would delete it.
Json::Json(const Json& other) : _type(other._type), _value(other._value) {
  if (IsString()) _value.text = new std::string(*_value.text);
  if (IsArray()) _value.items = new std::vector<Json>(*_value.items);
  if (IsObject()) _value.table = new Table(*_value.table);
}

// The source becomes null, so its destructor leaves alone the pointer that moved here.
Json::Json(Json&& other) noexcept : _type(std::exchange(other._type, Type::Null)), _value(other._value) {}

// The parameter is already a separate value, so a Json can be assigned from its own child; the old
// content dies with the parameter.
Json& Json::operator=(Json other) noexcept {
  std::swap(_type, other._type);
  std::swap(_value, other._value);
  return *this;
}

Json::~Json() {
  if (IsString()) delete _value.text;
  if (IsArray()) delete _value.items;
  if (IsObject()) delete _value.table;
}

Json Json::Object() {
  Json object;
  object._value.table = new Table;
  // Set after the allocation, so that if new throws, the destructor finds no object to delete.
  object._type = Type::Object;
  return object;
}

Json Json::Object(std::initializer_list<JsonMember> members) {
  Json object = Object();
  // With duplicate keys the last value wins, in the place of the first.
  for (const JsonMember& member : members) object.Set(member.key, member.value);
  return object;
}

Json Json::Array() {
  Json array;
  array._value.items = new std::vector<Json>;
  array._type = Type::Array;
  return array;
}

Json Json::Array(std::initializer_list<Json> items) {
  return ArrayOf(items);
}

std::string Json::Dump() const {
  return JsonWriter().Value(*this).Take();
}

std::string Json::DumpPretty() const {
  return JsonWriter(JsonWriter::Style::Readable).Value(*this).Take();
}

template <typename T>
std::optional<T> Json::Convert() const {
  switch (_type) {
    case Type::Bool:
      return FromNumber<T>(_value.integer != 0);
    case Type::Integer:
      return FromNumber<T>(_value.integer);
    case Type::Real:
      return FromNumber<T>(_value.real);
    case Type::String:
      return FromText<T>(*_value.text);
    // Null, lists and objects convert to nothing, not even to a text.
    default:
      return std::nullopt;
  }
}

bool Json::AsBool() const {
  return Require(Convert<bool>(), "true or false", *this);
}

int Json::AsInt() const {
  return Require(Convert<int>(), "a 32-bit integer", *this);
}

int64_t Json::AsLong() const {
  return Require(Convert<int64_t>(), "an integer", *this);
}

float Json::AsFloat() const {
  return Require(Convert<float>(), "a number", *this);
}

double Json::AsDouble() const {
  return Require(Convert<double>(), "a number", *this);
}

std::string Json::AsString() const {
  return Require(Convert<std::string>(), "a text", *this);
}

// The fallback covers a missing key, a null and a value that does not convert, where AsBool would
// give false or throw. The other getters with a fallback work alike.
bool Json::GetBool(std::string_view key, bool fallback) const {
  return (*this)[key].Convert<bool>().value_or(fallback);
}

int Json::GetInt(std::string_view key, int fallback) const {
  return (*this)[key].Convert<int>().value_or(fallback);
}

int64_t Json::GetLong(std::string_view key, int64_t fallback) const {
  return (*this)[key].Convert<int64_t>().value_or(fallback);
}

float Json::GetFloat(std::string_view key, float fallback) const {
  return (*this)[key].Convert<float>().value_or(fallback);
}

double Json::GetDouble(std::string_view key, double fallback) const {
  return (*this)[key].Convert<double>().value_or(fallback);
}

std::string Json::GetString(std::string_view key, std::string_view fallback) const {
  return (*this)[key].Convert<std::string>().value_or(std::string(fallback));
}

const Json& Json::GetObject(std::string_view key) const {
  static const Json EMPTY_OBJECT = Object();
  const Json& value = (*this)[key];
  return value.IsObject() ? value : EMPTY_OBJECT;
}

const std::vector<Json>& Json::GetArray(std::string_view key) const {
  return (*this)[key].Items();
}

std::vector<int> Json::GetInts(std::string_view key) const {
  std::vector<int> numbers;
  for (const Json& item : GetArray(key)) {
    // Items that do not convert are left out, so [1, null, 3] gives two numbers and positions may
    // shift.
    if (const auto number = item.Convert<int>()) numbers.push_back(*number);
  }
  return numbers;
}

std::vector<std::string> Json::GetStrings(std::string_view key) const {
  std::vector<std::string> texts;
  for (const Json& item : GetArray(key)) {
    if (auto text = item.Convert<std::string>()) texts.push_back(std::move(*text));
  }
  return texts;
}

const Json& Json::operator[](std::string_view key) const {
  const Json* value = Find(key);
  return value ? *value : EMPTY<Json>;
}

const Json& Json::operator[](size_t index) const {
  return index < Items().size() ? Items()[index] : EMPTY<Json>;
}

const Json* Json::Find(std::string_view key) const {
  const JsonMember* member = IsObject() ? _value.table->Find(key) : nullptr;
  return member ? &member->value : nullptr;
}

Json* Json::Find(std::string_view key) {
  return const_cast<Json*>(std::as_const(*this).Find(key));
}

const std::vector<Json>& Json::Items() const {
  return IsArray() ? *_value.items : EMPTY<std::vector<Json>>;
}

const std::vector<JsonMember>& Json::Members() const {
  return IsObject() ? _value.table->members : EMPTY<std::vector<JsonMember>>;
}

size_t Json::Size() const {
  return IsArray() ? Items().size() : Members().size();
}

// The value is complete before Edit can grow the member list, so passing another member of the
// same object works.
Json& Json::Set(std::string_view key, Json value) {
  Edit(key) = std::move(value);
  return *this;
}

Json& Json::Add(Json item) {
  EditItems().push_back(std::move(item));
  return *this;
}

// Finds the member or appends a null one. The reference holds until a member is added or removed,
// since the vector may move its elements.
Json& Json::Edit(std::string_view key) {
  if (IsNull()) *this = Object();
  if (!IsObject()) ThrowExpected("an object", *this);
  if (Json* value = Find(key)) return *value;

  Table& table = *_value.table;
  table.members.push_back({std::string(key), {}});
  table.CompleteIndex();
  return table.members.back().value;
}

std::vector<Json>& Json::EditItems() {
  if (IsNull()) *this = Array();
  if (!IsArray()) ThrowExpected("a list", *this);
  return *_value.items;
}

bool Json::Remove(std::string_view key) {
  if (!Has(key)) return false;
  Table& table = *_value.table;
  table.members.erase(table.members.begin() + (table.Find(key) - table.members.data()));
  // Erasing shifts the later members down, which makes their stored positions wrong, so the index
  // is built anew; below 32 members it stays empty.
  table.index.clear();
  table.CompleteIndex();
  return true;
}

// Objects merge member by member; anything else in the overlay, lists and nulls included, replaces
// the old value. {a:{x:1,y:2}} with {a:{y:3}} gives {a:{x:1,y:3}}. A new key starts as the null
// that Edit appends and then takes the overlay's value.
void Json::Merge(const Json& overlay) {
  if (!IsObject() || !overlay.IsObject()) {
    *this = overlay;
    return;
  }
  for (const auto& [key, value] : overlay.Members()) Edit(key).Merge(value);
}

bool Json::operator==(const Json& other) const {
  // An integer and a real compare as doubles, so 1 equals 1.0.
  if (_type != other._type)
    return IsNumber() && other.IsNumber() && Convert<double>() == other.Convert<double>();
  switch (_type) {
    case Type::Null:
      return true;
    case Type::Bool:
    case Type::Integer:
      return _value.integer == other._value.integer;
    case Type::Real:
      return _value.real == other._value.real;
    case Type::String:
      return *_value.text == *other._value.text;
    case Type::Array:
      return Items() == other.Items();
    case Type::Object:
      break;
  }
  // The order of members does not count. Keys are unique, so equal sizes and a match for each
  // member here leave nothing extra in the other.
  return Size() == other.Size() && std::ranges::all_of(Members(), [&](const JsonMember& member) {
           const Json* value = other.Find(member.key);
           return value && *value == member.value;
         });
}

}  // namespace bw
