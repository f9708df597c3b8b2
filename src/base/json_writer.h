#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace bw {

class Json;

// Writes JSON text piece by piece, for records too big to build as a tree first. The text is what Json::Dump
// would give. The caller keeps the brackets balanced.
//
//   writer.BeginObject().Field("coins", 40).Key("levels").BeginArray().Value(3).EndArray().EndObject();
class JsonWriter {
 public:
  enum class Style { CompactAscii, Readable };

  explicit JsonWriter(Style style = Style::CompactAscii) : _style(style) {}
  // Writes into the memory of a string that is no longer needed, such as an earlier text of the same kind.
  JsonWriter(Style style, std::string room);

  JsonWriter& BeginObject() { return Open('{'); }
  JsonWriter& EndObject() { return Close('}'); }
  JsonWriter& BeginArray() { return Open('['); }
  JsonWriter& EndArray() { return Close(']'); }
  JsonWriter& Key(std::string_view key);

  template <typename T>
    requires std::is_integral_v<T>
  JsonWriter& Value(T value) {
    if constexpr (std::is_same_v<T, bool>) {
      return Raw(value ? "true" : "false");
    } else {
      return Integer(static_cast<int64_t>(value));
    }
  }
  // JSON has no infinity or NaN; they are written as null.
  JsonWriter& Value(float value);
  JsonWriter& Value(double value);
  JsonWriter& Value(std::string_view text);
  JsonWriter& Value(const char* text) { return Value(std::string_view(text)); }
  JsonWriter& Value(const std::string& text) { return Value(std::string_view(text)); }
  JsonWriter& Value(const Json& json);
  JsonWriter& Null() { return Raw("null"); }
  // A value that is JSON text already.
  JsonWriter& Raw(std::string_view json);

  template <typename T>
  JsonWriter& Field(std::string_view key, const T& value) {
    return Key(key).Value(value);
  }

  // Room for a text of that many bytes, for a big one whose size can be foreseen.
  JsonWriter& Reserve(size_t bytes);

  // Hands over the text and leaves the writer empty.
  std::string Take();

 private:
  enum class Position { First, AfterKey, AfterValue };

  JsonWriter& Open(char bracket);
  JsonWriter& Close(char bracket);
  JsonWriter& Integer(int64_t value);
  void StartValue();
  void StartLine();
  void AppendQuoted(std::string_view text);
  // Room for that many bytes at the end of the text, which then counts them as written.
  char* Room(size_t count);
  void Put(char byte) { *Room(1) = byte; }
  void Put(std::string_view piece);

  // The progress record is written in the middle of play, piece by piece, so the text grows in steps of its
  // own: `_text` holds `_size` bytes of text and room after them.
  std::string _text;
  size_t _size = 0;
  Style _style;
  Position _position = Position::First;
  size_t _depth = 0;
};

}  // namespace bw
