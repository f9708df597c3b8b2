/*
 * Produces JSON text in one growing buffer. Keys and values first pass through StartValue, which
 * puts the comma and line break that the current position asks for, and their bytes then go into
 * space claimed from Room. Position and depth carry the layout from call to call, so a key must be
 * followed directly by its value. Take cuts off the unused room and resets the writer.
 */
#include "base/json_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <utility>

#include "base/json.h"
#include "base/text.h"

namespace bw {
namespace {

bool IsPlain(char16_t unit) {
  return unit >= ' ' && unit <= '~' && unit != '"' && unit != '\\';
}

std::u16string Escape(char16_t unit) {
  constexpr std::u16string_view SPECIAL = u"\"\\\b\f\n\r\t";
  constexpr std::u16string_view SHORT_FORMS = u"\"\\bfnrt";
  if (const size_t i = SPECIAL.find(unit); i != SPECIAL.npos) return {u'\\', SHORT_FORMS[i]};
  return ToUtf16(Format("\\u{0:x4}", unit));
}

// A whole number keeps a decimal point, so that it reads back as the same type.
std::string PrintReal(auto value) {
  if (!std::isfinite(value)) return "null";
  char buffer[32];
  const std::string text(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
  // 3.0 prints as "3" and becomes "3.0"; "1e+20" has its "e" and stays as it is.
  return text.find_first_of(".e") == text.npos ? text + ".0" : text;
}

}  // namespace

JsonWriter& JsonWriter::Key(std::string_view key) {
  Value(key);
  Put(':');
  if (_style == Style::Readable) Put(' ');
  _position = Position::AfterKey;
  return *this;
}

JsonWriter& JsonWriter::Value(float value) {
  return Raw(PrintReal(value));
}

JsonWriter& JsonWriter::Value(double value) {
  return Raw(PrintReal(value));
}

JsonWriter& JsonWriter::Value(std::string_view text) {
  StartValue();
  AppendQuoted(text);
  return *this;
}

JsonWriter& JsonWriter::Value(const Json& json) {
  switch (json.GetType()) {
    case Json::Type::Bool:
      return Value(json.AsBool());
    case Json::Type::Integer:
      return Value(json._value.integer);
    case Json::Type::Real:
      return Value(json._value.real);
    case Json::Type::String:
      return Value(*json._value.text);
    case Json::Type::Array:
      BeginArray();
      for (const Json& item : json.Items()) Value(item);
      return EndArray();
    case Json::Type::Object:
      BeginObject();
      for (const auto& [key, value] : json.Members()) Field(key, value);
      return EndObject();
    case Json::Type::Null:
      break;
  }
  return Null();
}

JsonWriter& JsonWriter::Raw(std::string_view json) {
  StartValue();
  Put(json);
  return *this;
}

JsonWriter::JsonWriter(Style style, std::string room) : _text(std::move(room)), _style(style) {
  // The whole capacity becomes room, while `_size` is still 0, so the old text is overwritten.
  _text.resize(_text.capacity());
}

JsonWriter& JsonWriter::Reserve(size_t bytes) {
  // The count is a total for the text, not an addition to what is written so far.
  if (_text.size() < bytes) _text.resize(bytes);
  return *this;
}

std::string JsonWriter::Take() {
  JsonWriter written = std::exchange(*this, JsonWriter(_style));
  written._text.resize(written._size);
  return std::move(written._text);
}

JsonWriter& JsonWriter::Open(char bracket) {
  StartValue();
  Put(bracket);
  _position = Position::First;
  ++_depth;
  return *this;
}

JsonWriter& JsonWriter::Close(char bracket) {
  --_depth;
  // Position First means that the container is empty, so it closes on the same line, as {} or [].
  // The depth drops beforehand, to line the bracket up with the line that opened it.
  if (_position != Position::First) StartLine();
  Put(bracket);
  _position = Position::AfterValue;
  return *this;
}

JsonWriter& JsonWriter::Integer(int64_t value) {
  StartValue();
  constexpr size_t LONGEST = 20;  // "-9223372036854775808"
  char* const start = Room(LONGEST);
  // Room has claimed 20 bytes; "-42" uses 3 of them, so the other 17 are given back.
  _size -= static_cast<size_t>(start + LONGEST - std::to_chars(start, start + LONGEST, value).ptr);
  return *this;
}

void JsonWriter::StartValue() {
  // In {"a":1,"b":2} the comma comes before "b" because a value was written last. The 1 follows a
  // key and gets neither comma nor line break.
  if (_position == Position::AfterValue) Put(',');
  if (_position != Position::AfterKey && _depth > 0) StartLine();
  _position = Position::AfterValue;
}

void JsonWriter::StartLine() {
  if (_style != Style::Readable) return;
  char* const line = Room(1 + 2 * _depth);
  line[0] = '\n';
  std::memset(line + 1, ' ', 2 * _depth);
}

char* JsonWriter::Room(size_t count) {
  // Growing at least twofold keeps copying rare over many short pieces. It can move the text, so a
  // pointer from Room is good only until the next call.
  if (_text.size() - _size < count) _text.resize(std::max(2 * _text.size(), _size + count + 64));
  char* const room = _text.data() + _size;
  _size += count;
  return room;
}

void JsonWriter::Put(std::string_view piece) {
  if (!piece.empty()) std::memcpy(Room(piece.size()), piece.data(), piece.size());
}

void JsonWriter::AppendQuoted(std::string_view text) {
  if (std::ranges::all_of(text, [](unsigned char byte) { return IsPlain(byte); })) {
    char* const quoted = Room(text.size() + 2);
    quoted[0] = '"';
    if (!text.empty()) std::memcpy(quoted + 1, text.data(), text.size());
    quoted[text.size() + 1] = '"';
  } else {
    Put('"');
    std::u16string escaped;
    for (char16_t unit : ToUtf16(text)) {
      if (IsPlain(unit) || (unit > 0x7F && _style == Style::Readable)) {
        escaped += unit;
      } else {
        escaped += Escape(unit);
      }
    }
    Put(ToUtf8(escaped));
    Put('"');
  }
}

}  // namespace bw
