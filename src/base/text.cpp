/*
 * Handles UTF-8 text: splitting, letter case, conversion between encodings, numbers and URL
 * escapes. Whatever needs whole characters decodes them with NextCharacter and encodes them with
 * AppendCharacter, which both put U+FFFD in place of anything invalid, so bad input gives a
 * visible mark and no failure. Splitting, trimming, searching and URL escapes work on bytes. The
 * number parsers share ParseNumber, which answers with nothing unless the whole trimmed text is a
 * finite number in range.
 */
#include "base/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace bw {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

bool IsScalar(char32_t code) {
  return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

// Decodes the character at `position` and steps past it.
char32_t NextCharacter(std::string_view text, size_t& position) {
  const auto lead = static_cast<unsigned char>(text[position++]);
  if (lead < 0x80) return lead;
  // 0x80 to 0xBF can only continue a character, 0xC0 and 0xC1 could only begin an overlong form,
  // and above 0xF4 the code would pass 0x10FFFF.
  if (lead < 0xC2 || lead > 0xF4) return REPLACEMENT;

  const int trailing = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  // The mask keeps the payload of the lead byte: 0x1F, 0x0F or 0x07 for one, two or three trailing
  // bytes. For C3 A9 that is 3, and 3 << 6 | 0x29 gives 0xE9.
  char32_t code = lead & (0x3F >> trailing);
  for (int i = 0; i < trailing; ++i) {
    // The byte that does not fit is left unread, so the next call decodes it: E2 followed by "A"
    // gives U+FFFD and then "A".
    if (position == text.size() || (text[position] & 0xC0) != 0x80) return REPLACEMENT;
    code = code << 6 | (text[position++] & 0x3F);
  }
  constexpr char32_t SMALLEST[] = {0, 0x80, 0x800, 0x10000};
  // Refuses overlong forms, such as E0 80 80, whose code 0 is below 0x800, and surrogates, such as
  // ED A0 80.
  return code >= SMALLEST[trailing] && IsScalar(code) ? code : REPLACEMENT;
}

void AppendCharacter(std::string& text, char32_t code) {
  if (code < 0x80) return text.push_back(static_cast<char>(code));
  if (!IsScalar(code)) code = REPLACEMENT;

  const int trailing = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
  constexpr char32_t LEAD[] = {0, 0xC0, 0xE0, 0xF0};
  // 0xE9 has one trailing byte: the lead is 0xC0 | 3 = C3, and the loop adds 0x80 | 0x29 = A9.
  text.push_back(static_cast<char>(LEAD[trailing] | code >> 6 * trailing));
  for (int i = trailing - 1; i >= 0; --i) text.push_back(static_cast<char>(0x80 | (code >> 6 * i & 0x3F)));
}

// Every `step`th code from `first` to `last` is a capital, whose small letter lies `distance` further on.
struct Capitals {
  int first, last, step, distance;

  // With step 2, 0x102 is a capital in the range from 0x100, and 0x103 is its small letter.
  bool Holds(int code) const { return code >= first && code <= last && (code - first) % step == 0; }
};

// The gaps are deliberate: 0xD7 is the multiplication sign, and 0x130 is handled apart. The one
// negative distance takes 0x178 back to its small letter 0xFF.
constexpr Capitals CAPITALS[] = {
    {'A', 'Z', 1, 32},     {0xC0, 0xD6, 1, 32},   {0xD8, 0xDE, 1, 32},   {0x100, 0x12E, 2, 1},
    {0x132, 0x136, 2, 1},  {0x139, 0x147, 2, 1},  {0x14A, 0x176, 2, 1},  {0x178, 0x178, 1, -0x79},
    {0x179, 0x17D, 2, 1},  {0x391, 0x3A1, 1, 32}, {0x3A3, 0x3AB, 1, 32}, {0x400, 0x40F, 1, 80},
    {0x410, 0x42F, 1, 32}, {0x460, 0x480, 2, 1},  {0x48A, 0x4BE, 2, 1},
};

// The Turkish dotless and dotted I map one way only.
constexpr int SMALL_DOTLESS_I = 0x131;
constexpr int CAPITAL_DOTTED_I = 0x130;

int UpperCase(int code) {
  for (const Capitals& range : CAPITALS) {
    // Steps back by the distance and asks whether a capital is there: 'a' is 97, and 97 - 32 = 65
    // is 'A'.
    if (range.Holds(code - range.distance)) return code - range.distance;
  }
  return code == SMALL_DOTLESS_I ? 'I' : code;
}

int LowerCase(int code) {
  for (const Capitals& range : CAPITALS) {
    if (range.Holds(code)) return code + range.distance;
  }
  return code == CAPITAL_DOTTED_I ? 'i' : code;
}

std::string MapCharacters(std::string_view text, int (*map)(int)) {
  std::string result;
  for (size_t position = 0; position < text.size();) {
    AppendCharacter(result, map(static_cast<int>(NextCharacter(text, position))));
  }
  return result;
}

template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
  const std::string trimmed = Trim(text);
  // std::from_chars takes no leading plus, so it is skipped. In "+-5" it stays, so that the text
  // fails and does not read as -5.
  const bool plus = trimmed.starts_with('+') && !trimmed.starts_with("+-");
  const char* end = trimmed.data() + trimmed.size();
  T value{};
  const auto result = std::from_chars(trimmed.data() + plus, end, value);
  // Leftover characters fail, as in "12px". The last test turns away "inf" and "nan", which
  // std::from_chars accepts for floating-point types.
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
  return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // "a,,b" gives "a", "" and "b". An empty separator would match forever without shortening the
  // text, so it yields the text as one piece. Empty text also gives one piece, an empty one.
  for (size_t end; !separator.empty() && (end = text.find(separator)) != text.npos;) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::vector<std::string> SplitNonEmpty(std::string_view text, char separator) {
  std::vector<std::string> pieces = Split(text, separator);
  std::erase(pieces, "");
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string text;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) text += separator;
    text += pieces[i];
  }
  return text;
}

std::string Trim(std::string_view text, std::string_view characters) {
  const size_t first = text.find_first_not_of(characters);
  if (first == text.npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(characters) - first + 1));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  // Matches are taken from the left and the inserted text is not searched again: "aa" to "b" turns
  // "aaa" into "ba". An empty `from` changes nothing.
  return Join(Split(text, from), to);
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != text.npos;
}

std::string ToUpper(std::string_view text) {
  return MapCharacters(text, UpperCase);
}

std::string ToLower(std::string_view text) {
  return MapCharacters(text, LowerCase);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return a == b || ToLower(a) == ToLower(b);
}

std::u16string ToUtf16(std::string_view text) {
  // The byte count is room enough: a unit takes at least one byte of input, and the two units of a
  // pair come from four bytes.
  std::u16string units(text.size(), 0);
  char16_t* next = units.data();
  for (size_t position = 0; position < text.size();) {
    const char32_t code = NextCharacter(text, position);
    // Codes from 0x10000 on become a pair: 0x1F600 gives 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200
    // = 0xDE00.
    if (code < 0x10000) {
      *next++ = static_cast<char16_t>(code);
    } else {
      *next++ = static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
      *next++ = static_cast<char16_t>(0xDC00 + (code & 0x3FF));
    }
  }
  units.resize(next - units.data());
  return units;
}

std::u32string ToUtf32(std::string_view text) {
  std::u32string codes;
  for (size_t position = 0; position < text.size();) codes += NextCharacter(text, position);
  return codes;
}

std::string ToUtf8(std::u16string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t code = text[i];
    // Joins a pair into one code and steps past its second half. A surrogate without its partner
    // falls through, and AppendCharacter writes U+FFFD for it.
    if ((code & 0xFC00) == 0xD800 && i + 1 < text.size() && (text[i + 1] & 0xFC00) == 0xDC00) {
      code = 0x10000 + ((code & 0x3FF) << 10 | (text[++i] & 0x3FF));
    }
    AppendCharacter(bytes, code);
  }
  return bytes;
}

std::string ToUtf8(std::u32string_view text) {
  std::string bytes;
  for (char32_t code : text) AppendCharacter(bytes, code);
  return bytes;
}

size_t CountCharacters(std::string_view text) {
  // Counts code points, so a letter followed by a combining accent counts as two.
  return ToUtf32(text).size();
}

std::string FirstCharacters(std::string_view text, size_t count) {
  size_t position = 0;
  // Decoding serves just to find the boundary; the original bytes are returned, even where they
  // are invalid.
  for (; count > 0 && position < text.size(); --count) NextCharacter(text, position);
  return std::string(text.substr(0, position));
}

std::optional<int> ParseInt(std::string_view text) {
  return ParseNumber<int>(text);
}

std::optional<int64_t> ParseLong(std::string_view text) {
  return ParseNumber<int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
  return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
  return ParseNumber<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
  const std::string word = ToLower(Trim(text));
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}

double RoundHalfToEven(double value) {
  // Follows the current floating-point rounding mode, which by default sends 2.5 to 2 and 3.5 to
  // 4.
  return std::nearbyint(value);
}

int RoundToInt(double value) {
  using Limits = std::numeric_limits<int>;
  if (std::isnan(value)) return 0;
  // The clamp must come before the cast, which is undefined for values out of range: 3e9 gives
  // 2147483647. NaN would pass through the clamp, hence the test above.
  return static_cast<int>(std::clamp<double>(RoundHalfToEven(value), Limits::min(), Limits::max()));
}

std::string EscapeUrl(std::string_view text) {
  std::string escaped;
  for (char c : text) {
    const bool alphanumeric = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    // Goes byte by byte, so a character outside ASCII becomes several escapes: é is written as
    // %C3%A9.
    if (alphanumeric || Contains("-_.~", {&c, 1})) {
      escaped += c;
    } else {
      escaped += c == ' ' ? "+" : Format("%{0:X2}", static_cast<unsigned char>(c));
    }
  }
  return escaped;
}

std::string UnescapeUrl(std::string_view text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    const char* digits = text.data() + i + 1;
    unsigned char byte = 0;
    // Two hex digits must follow. Otherwise the percent sign stays as text, as in "100%" or "%4G",
    // where parsing stops after one digit.
    if (text[i] == '%' && i + 2 < text.size() &&
        std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
      plain += static_cast<char>(byte);
      i += 2;
    } else {
      plain += text[i] == '+' ? ' ' : text[i];
    }
  }
  return plain;
}

}  // namespace bw
