#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace bw {

class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct JsonMember;

// Any JSON value. Objects keep their keys in the order of insertion, and copies are deep.
//
// There are two ways to read. `json.GetInt("lives")` never throws: a missing, null or unusable value gives
// the fallback. `json["lives"].AsInt()` converts in the same way, and reads missing or null as 0, but throws
// JsonError at an unusable value.
class Json {
 public:
  enum class Type : uint8_t { Null, Bool, Integer, Real, String, Array, Object };

  // Deeper documents are refused, so that hostile input cannot exhaust the stack.
  static constexpr size_t MAX_DEPTH = 128;

  Json() = default;
  Json(std::nullptr_t) {}
  template <typename T>
    requires std::is_integral_v<T>
  Json(T value) : _type(std::is_same_v<T, bool> ? Type::Bool : Type::Integer) {
    _value.integer = static_cast<int64_t>(value);
  }
  Json(float value);
  Json(double value);
  Json(const char* text);
  Json(std::string_view text);
  Json(std::string text);
  Json(const Json& other);
  Json(Json&& other) noexcept;
  Json& operator=(Json other) noexcept;
  ~Json();

  // Json::Object({{"method", "sync"}, {"requestId", 0}}), Json::Array({1, 2, 3}).
  static Json Object();
  static Json Object(std::initializer_list<JsonMember> members);
  static Json Array();
  static Json Array(std::initializer_list<Json> items);
  template <typename Range>
  static Json ArrayOf(const Range& items) {
    Json array = Array();
    for (const auto& item : items) array.Add(item);
    return array;
  }

  // Throws JsonError, which gives the line and column.
  static Json Parse(std::string_view text);
  static std::optional<Json> TryParse(std::string_view text, std::string* error = nullptr);
  // An empty object for any text that is not a JSON object.
  static Json ParseObjectOrEmpty(std::string_view text);

  // Compact and pure ASCII: other characters are written as \u escapes.
  std::string Dump() const;
  // Indented UTF-8, for files that people read.
  std::string DumpPretty() const;

  Type GetType() const { return _type; }
  bool IsNull() const { return _type == Type::Null; }
  bool IsBool() const { return _type == Type::Bool; }
  bool IsInteger() const { return _type == Type::Integer; }
  bool IsNumber() const { return _type == Type::Integer || _type == Type::Real; }
  bool IsString() const { return _type == Type::String; }
  bool IsArray() const { return _type == Type::Array; }
  bool IsObject() const { return _type == Type::Object; }

  // Scalars convert into one another: "12" reads as 12, 2.5 as the integer 2 (half to even), true as 1 or
  // "True". Lists, objects, other texts and numbers out of range throw JsonError.
  bool AsBool() const;
  int AsInt() const;
  int64_t AsLong() const;
  float AsFloat() const;
  double AsDouble() const;
  std::string AsString() const;

  bool GetBool(std::string_view key, bool fallback = false) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  int64_t GetLong(std::string_view key, int64_t fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  double GetDouble(std::string_view key, double fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  // These are empty when the key holds anything else; the typed lists skip unusable items.
  const Json& GetObject(std::string_view key) const;
  const std::vector<Json>& GetArray(std::string_view key) const;
  std::vector<int> GetInts(std::string_view key) const;
  std::vector<std::string> GetStrings(std::string_view key) const;

  // Null when there is no such key or item, so look-ups chain: json["city"]["title"].
  const Json& operator[](std::string_view key) const;
  const Json& operator[](size_t index) const;
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  const Json* Find(std::string_view key) const;
  Json* Find(std::string_view key);

  // The contents of a list and of an object; empty for any other value.
  const std::vector<Json>& Items() const;
  const std::vector<JsonMember>& Members() const;
  size_t Size() const;

  // Changing turns null into an object or a list, and throws JsonError on a value of another type. It may
  // move the other members, so references to them end. Set and Add return this value, for chaining.
  Json& Set(std::string_view key, Json value);
  Json& Add(Json item);
  // The value to change in place; a missing key is added as null.
  Json& Edit(std::string_view key);
  std::vector<Json>& EditItems();
  bool Remove(std::string_view key);
  // Lays `overlay` over this value: objects are merged key by key, anything else is replaced.
  void Merge(const Json& overlay);

  // Numbers compare by value, and the order of keys does not matter.
  bool operator==(const Json& other) const;

 private:
  friend class JsonWriter;
  struct Table;

  template <typename T>
  std::optional<T> Convert() const;

  Type _type = Type::Null;
  union {
    int64_t integer;
    double real;
    std::string* text;
    std::vector<Json>* items;
    Table* table;
  } _value{};
};

struct JsonMember {
  std::string key;
  Json value;
};

}  // namespace bw
