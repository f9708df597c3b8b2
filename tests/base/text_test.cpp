/*
 * Pins down the text helpers by their results at the edges: empty input, malformed bytes, numbers
 * that do not fit, and format strings with broken places. The helpers are called as free
 * functions, so the tests share no state and may run in any order.
 */
#include "base/text.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace bw {
namespace {

using Pieces = std::vector<std::string>;

TEST(Text, SplitsAndReplaces) {
  EXPECT_EQ(Split(",a,,b", ','), (Pieces{"", "a", "", "b"}));
  EXPECT_EQ(Split("", ','), Pieces{""});
  EXPECT_EQ(SplitNonEmpty(",a,,b", ','), (Pieces{"a", "b"}));
  EXPECT_EQ(ReplaceAll("aaa", "a", "aa"), "aaaaaa");
  EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
  EXPECT_EQ(Trim(" \t a b\r\n"), "a b");
  EXPECT_EQ(Trim("  "), "");
}

TEST(Text, ChangesCaseBeyondAscii) {
  EXPECT_EQ(ToUpper("ёжик, déjà ğış ÷ 日本"), "ЁЖИК, DÉJÀ ĞIŞ ÷ 日本");
  // The signs × and ÷ sit among the accented letters, 32 apart like a capital and its small
  // letter, so shifting a whole range by 32 would turn one into the other.
  EXPECT_EQ(ToLower("ЁЖИК, DÉJÀ ĞİŞ × Ÿ"), "ёжик, déjà ğiş × ÿ");
  EXPECT_TRUE(EqualsIgnoreCase("Руб", "РУБ"));
}

TEST(Text, ConvertsEveryCharacterAndRepairsBadOnes) {
  // The length is given because the zero byte would end the literal: 1 + 1 + 2 + 3 + 4 = 11 bytes.
  // In UTF-16 the last character takes two units, hence 6 units for 5 characters.
  const std::string text("a\0я日\U0001F955", 11);
  EXPECT_EQ(ToUtf16(text), std::u16string(u"a\0я日\U0001F955", 6));
  EXPECT_EQ(ToUtf8(ToUtf16(text)), text);
  EXPECT_EQ(CountCharacters(text), 5u);
  EXPECT_EQ(FirstCharacters("яблоко", 2), "яб");

  // In turn: a stray continuation byte, a sequence cut short, an overlong form, a surrogate, and a
  // value above U+10FFFF. Each whole sequence becomes one replacement mark, and the x after it
  // survives.
  for (const char* bad : {"\x80", "\xE6\x97", "\xE0\x80\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
    EXPECT_EQ(ToUtf32(std::string(bad) + "x"), U"\uFFFDx");
  }
  EXPECT_EQ(ToUtf8(std::u16string{0xD800, 'x', 0xDC00, 0xD800}), "\uFFFDx\uFFFD\uFFFD");
}

TEST(Text, ParsesOnlyWholeNumbersThatFit) {
  EXPECT_EQ(ParseInt(" +12 "), 12);
  EXPECT_EQ(ParseInt("-2147483648"), INT_MIN);
  // This is 2^53 + 1, which a double cannot hold, so parsing by way of a double would be caught.
  EXPECT_EQ(ParseLong("9007199254740993"), 9007199254740993);
  EXPECT_EQ(ParseFloat("1e-1"), 0.1f);
  for (const char* bad : {"", "+", "+-1", "1.5", "1x", "2147483648"}) EXPECT_FALSE(ParseInt(bad)) << bad;
  for (const char* bad : {"", "1,5", "nan", "inf", "1e39"}) EXPECT_FALSE(ParseFloat(bad)) << bad;
}

TEST(Text, RoundsHalvesToEven) {
  for (auto [value, rounded] :
       {std::pair{0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {1e30, INT_MAX}, {NAN, 0}}) {
    EXPECT_EQ(RoundToInt(value), rounded) << value;
  }
}

TEST(Text, FormatsPlacesAndLeavesBrokenOnes) {
  EXPECT_EQ(Format("{1} of {0}, {1}", 5, std::string("3")), "3 of 5, 3");
  EXPECT_EQ(Format("{0} {1} {2} {3} {4}", true, 'c', 0.1f, 100000.0, UINT64_MAX),
            "True c 0.1 100000 18446744073709551615");
  // Text put in for a place is not scanned again, so the {1} that comes from the argument stays.
  EXPECT_EQ(Format("{{\"a\":{0}}}", "{1}", 2), "{\"a\":{1}}");
  EXPECT_EQ(Format("{1} {x} {-1} {} } {0} {", 7), "{1} {x} {-1} {} } 7 {");
}

TEST(Text, FormatsNumberStyles) {
  EXPECT_EQ(Format("{0:00}:{1:D2}:{2:D2}:{3:X2}", 5, 127, -3, 10), "05:127:-03:0A");
  EXPECT_EQ(Format("{0:N2} {1:N0} {2:N2}", 1234567.891, 1000, 999.995), "1,234,567.89 1,000 1,000.00");
  // The double nearest 2.675 lies slightly below it, yet 2.68 is expected; and a negative that
  // rounds to zero loses its sign.
  EXPECT_EQ(Format("{0:F2} {1:F1} {2:0.##} {3:0.##}", 2.675, -0.01, 1.5f, 2), "2.68 0.0 1.5 2");
}

TEST(Text, EscapesUrls) {
  EXPECT_EQ(EscapeUrl("a b&я=+~"), "a+b%26%D1%8F%3D%2B~");
  EXPECT_EQ(UnescapeUrl("a+b%26%d1%8F"), "a b&я");
  EXPECT_EQ(UnescapeUrl("%zz %-1 %4"), "%zz %-1 %4");
}

}  // namespace
}  // namespace bw
