/*
 * Fills numbered places in a pattern and prints numbers in a requested style. FormatList scans the
 * pattern once and hands the text between two braces to FillPlace, which picks the argument and
 * calls its Print. Print returns the plain text, writes hexadecimal digits, or sends the plain
 * text with a parsed NumberStyle through ApplyStyle, which rounds, pads and groups the decimal
 * digits as text. No state is kept between calls.
 */
#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/text.h"

namespace bw {
namespace {

// Caps the count written after a style letter, so {0:D5000} pads to 99 digits rather than 5000.
constexpr int MAX_DIGITS = 99;

struct NumberStyle {
  size_t wholeDigits = 1;
  size_t leastDecimals = 0;
  size_t mostDecimals = 0;
  bool grouped = false;
};

template <typename T, typename... Options>
std::string PrintNumber(T value, Options... options) {
  // Room for any double written out in full.
  char buffer[400];
  return {buffer, std::to_chars(buffer, buffer + sizeof buffer, value, options...).ptr};
}

// The style must not be empty, or substr(1) throws; Print checks this first. A letter with no
// readable number after it takes the fallback, so "N" means two decimals.
size_t DigitsOf(std::string_view style, int fallback) {
  return std::clamp(ParseInt(style.substr(1)).value_or(fallback), 0, MAX_DIGITS);
}

NumberStyle ReadStyle(std::string_view style) {
  if (Contains("Dd", style.substr(0, 1))) return {.wholeDigits = DigitsOf(style, 1)};
  if (Contains("FfNn", style.substr(0, 1))) {
    const size_t decimals = DigitsOf(style, 2);
    return {1, decimals, decimals, style[0] == 'N' || style[0] == 'n'};
  }
  // "#,##0.0#" gives one whole digit, one to two decimals and grouping. With no point in the
  // style, whole takes all of it and the fraction is empty.
  const std::string_view whole = style.substr(0, style.find('.'));
  const std::string_view fraction = style.substr(std::min(whole.size() + 1, style.size()));
  return {static_cast<size_t>(std::ranges::count(whole, '0')),
          static_cast<size_t>(std::ranges::count(fraction, '0')), fraction.size(), Contains(whole, ",")};
}

void PadWithZeros(std::string& digits, size_t width) {
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
}

void AddOne(std::string& digits) {
  // The loop step writes '0' only over a nine, so 199 becomes 200. When the carry runs off the
  // front, 99 has become 00 and gets its leading 1 below.
  for (size_t i = digits.size(); i-- > 0; digits[i] = '0') {
    if (digits[i] == '9') continue;
    ++digits[i];
    return;
  }
  digits.insert(0, "1");
}

// Works on the decimal text, so that 2.675 rounds up as a reader expects, whatever its nearest double is.
std::string ApplyStyle(std::string_view number, const NumberStyle& style) {
  const bool negative = number.starts_with('-');
  std::vector<std::string> parts = Split(number.substr(negative), '.');
  parts.resize(2);
  // One digit past the wanted decimals is kept to decide the rounding. For 2.675 with two
  // decimals, digits is "267" and the extra digit is 5, which gives 2.68.
  parts[1].resize(style.mostDecimals + 1, '0');
  std::string digits = parts[0] + parts[1].substr(0, style.mostDecimals);
  if (parts[1].back() >= '5') AddOne(digits);

  // The split is counted from the end because a carry can add a digit: 9.96 to one decimal is
  // "100" by now, so 10 and 0.
  std::string whole = digits.substr(0, digits.size() - style.mostDecimals);
  std::string fraction = digits.substr(whole.size());
  while (fraction.size() > style.leastDecimals && fraction.back() == '0') fraction.pop_back();
  PadWithZeros(whole, style.wholeDigits);
  // Going from right to left keeps the positions still to come valid: 1234567 gets a comma at 4,
  // then at 1.
  for (size_t end = whole.size(); style.grouped && end > 3; end -= 3) whole.insert(end - 3, ",");

  // A value that rounds to zero loses its minus sign, so -0.004 with F2 prints 0.00.
  const bool zero = digits.find_first_not_of('0') == digits.npos;
  return (negative && !zero ? "-" : "") + whole + (fraction.empty() ? "" : ".") + fraction;
}

// Fills one place, given as the text between its braces.
std::optional<std::string> FillPlace(std::string_view place,
                                     std::initializer_list<FormatArgument> arguments) {
  const size_t colon = place.find(':');
  const int index = ParseInt(place.substr(0, colon)).value_or(-1);
  // An index that can't be read counts as -1, so it ends here like one that is out of range, and
  // the caller leaves the place as it stands.
  if (index < 0 || index >= std::ssize(arguments)) return std::nullopt;
  return arguments.begin()[index].Print(colon == place.npos ? "" : place.substr(colon + 1));
}

}  // namespace

// Numbers come out in their shortest exact form, with no exponent.
std::string FormatArgument::PrintPlain() const {
  switch (_kind) {
    case Kind::Signed:
      return PrintNumber(_integer);
    case Kind::Unsigned:
      return PrintNumber(static_cast<uint64_t>(_integer));
    case Kind::Float:
      // Narrowed back to float so that 0.1f prints as 0.1 and not with the extra digits of the
      // wider double.
      return PrintNumber(static_cast<float>(_real), std::chars_format::fixed);
    case Kind::Double:
      return PrintNumber(_real, std::chars_format::fixed);
    case Kind::Text:
      break;
  }
  return std::string(_text);
}

std::string FormatArgument::Print(std::string_view style) const {
  // _real stays 0 for integers, so the finite test turns away just infinities and NaN, which have
  // no digits to style.
  if (style.empty() || _kind == Kind::Text || !std::isfinite(_real)) return PrintPlain();
  if (style[0] != 'X' && style[0] != 'x') return ApplyStyle(PrintPlain(), ReadStyle(style));

  // A negative integer shows its 64-bit two's complement, so -1 gives sixteen f digits.
  std::string digits = PrintNumber(static_cast<uint64_t>(_integer), 16);
  PadWithZeros(digits, DigitsOf(style, 1));
  return style[0] == 'X' ? ToUpper(digits) : digits;
}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
  std::string text;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const std::string_view rest = pattern.substr(i);
    if (rest.starts_with("{{") || rest.starts_with("}}")) {
      text += pattern[i++];
      continue;
    }
    // close is an offset from i, not from the start of the pattern.
    const size_t close = rest[0] == '{' ? rest.find('}') : rest.npos;
    const auto filled = close == rest.npos ? std::nullopt : FillPlace(rest.substr(1, close - 1), arguments);
    if (filled) {
      text += *filled;
      // Lands on the closing brace, and the loop's own step moves past it. The inserted text is
      // not scanned again, so braces inside an argument are plain characters.
      i += close;
    } else {
      // Copies one character and lets the scan go on inside the braces, which is how an unfilled
      // {7} comes through unchanged.
      text += rest[0];
    }
  }
  return text;
}

}  // namespace bw
