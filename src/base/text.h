#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Helpers for UTF-8 text and for numbers in it. None of them looks at the C locale.
namespace bw {

// Empty pieces are kept, so an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::vector<std::string> SplitNonEmpty(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Trim(std::string_view text, std::string_view characters = " \t\n\v\f\r");
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view part);

// These know the Latin, Greek and Cyrillic letters.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// Malformed bytes and lone surrogates become U+FFFD. NUL is a character like any other.
std::u16string ToUtf16(std::string_view text);
std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u16string_view text);
std::string ToUtf8(std::u32string_view text);
// Lengths in characters (code points) rather than bytes.
size_t CountCharacters(std::string_view text);
std::string FirstCharacters(std::string_view text, size_t count);

// The whole text must be one finite number that fits; blanks around it and a plus sign are allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);

// 0.5 gives 0 and 1.5 gives 2. RoundToInt stops at the ends of int's range and turns NaN into 0.
double RoundHalfToEven(double value);
int RoundToInt(double value);

// One argument of Format: a text, a character, a bool, a number or an enumeration (as its number).
class FormatArgument {
 public:
  template <typename T>
  FormatArgument(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      _text = value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, char>) {
      _text = {&value, 1};
    } else if constexpr (std::is_floating_point_v<T>) {
      _kind = std::is_same_v<T, float> ? Kind::Float : Kind::Double;
      _real = value;
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
      _kind = std::is_unsigned_v<T> ? Kind::Unsigned : Kind::Signed;
      _integer = static_cast<int64_t>(value);
    } else {
      _text = value;
    }
  }

  std::string Print(std::string_view style) const;

 private:
  enum class Kind { Text, Signed, Unsigned, Float, Double };

  std::string PrintPlain() const;

  Kind _kind = Kind::Text;
  std::string_view _text;
  int64_t _integer = 0;
  double _real = 0;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

// Format("{0} of {1}", 3, 5). A number may have a style: {0:00} or {0:D2} pads with zeros, {0:F1} and {0:0.0}
// fix the decimals, {0:0.##} limits them, {0:N2} also groups thousands, {0:X2} is hexadecimal. "{{" and "}}"
// are braces. Patterns come from translations, so a place with no argument is left as it stands.
template <typename... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
  return FormatList(pattern, {FormatArgument(arguments)...});
}

// One value as Format prints it: floats in the shortest form that reads back, bools as "True" and "False".
inline std::string ToText(const FormatArgument& value, std::string_view style = {}) {
  return value.Print(style);
}

// Percent-encoding as in a web form: a space is "+".
std::string EscapeUrl(std::string_view text);
std::string UnescapeUrl(std::string_view text);

}  // namespace bw
