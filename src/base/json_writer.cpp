#include "base/json_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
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
  return text.find_first_of(".e") == text.npos ? text + ".0" : text;
}

}  // namespace

JsonWriter& JsonWriter::Key(std::string_view key) {
  Value(key);
  _text += ':';
  if (_style == Style::Readable) _text += ' ';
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
  _text += json;
  return *this;
}

std::string JsonWriter::Take() {
  return std::exchange(*this, JsonWriter(_style))._text;
}

JsonWriter& JsonWriter::Open(char bracket) {
  StartValue();
  _text += bracket;
  _position = Position::First;
  ++_depth;
  return *this;
}

JsonWriter& JsonWriter::Close(char bracket) {
  --_depth;
  if (_position != Position::First) StartLine();
  _text += bracket;
  _position = Position::AfterValue;
  return *this;
}

JsonWriter& JsonWriter::Integer(int64_t value) {
  char buffer[24];
  return Raw({buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr});
}

void JsonWriter::StartValue() {
  if (_position == Position::AfterValue) _text += ',';
  if (_position != Position::AfterKey && _depth > 0) StartLine();
  _position = Position::AfterValue;
}

void JsonWriter::StartLine() {
  if (_style == Style::Readable) _text.append("\n").append(2 * _depth, ' ');
}

void JsonWriter::AppendQuoted(std::string_view text) {
  _text += '"';
  if (std::ranges::all_of(text, [](unsigned char byte) { return IsPlain(byte); })) {
    _text += text;
  } else {
    std::u16string escaped;
    for (char16_t unit : ToUtf16(text)) {
      if (IsPlain(unit) || (unit > 0x7F && _style == Style::Readable)) {
        escaped += unit;
      } else {
        escaped += Escape(unit);
      }
    }
    _text += ToUtf8(escaped);
  }
  _text += '"';
}

}  // namespace bw
