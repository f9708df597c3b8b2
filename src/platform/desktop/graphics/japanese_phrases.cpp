/*
 * Puts word joiners into Japanese text so that lines break between phrases. The text is decoded
 * into whole letters, each pair of neighbours is judged by script and punctuation, and the letters
 * are encoded again with a joiner where a break is unwanted. Text without a Japanese letter comes
 * back unchanged.
 */
#include "platform/desktop/graphics/japanese_phrases.h"

#include <algorithm>
#include <string_view>

#include "platform/desktop/graphics/pango_cairo_library.h"

namespace bw {
namespace {

constexpr std::string_view WORD_JOINER = "\u2060";

bool IsScript(gunichar letter, GUnicodeScript script) {
  return PangoCairo().g_unichar_get_script(letter) == script;
}

bool IsJapanese(gunichar letter) {
  // Unicode gives the long vowel mark ー no Japanese script of its own but the common one, so the
  // script checks alone would miss it.
  return IsScript(letter, G_UNICODE_SCRIPT_HAN) || IsScript(letter, G_UNICODE_SCRIPT_HIRAGANA) ||
         IsScript(letter, G_UNICODE_SCRIPT_KATAKANA) || letter == U'ー' || letter == U'々';
}

bool OpensAPhrase(gunichar letter) {
  return std::u32string_view(U"「『（(【〈《").find(letter) != std::u32string_view::npos;
}

bool ClosesAPhrase(gunichar letter) {
  return std::u32string_view(U"、。，．！？!?」』）)】〉》・…").find(letter) != std::u32string_view::npos;
}

bool Joinable(gunichar letter) {
  return IsJapanese(letter) || ClosesAPhrase(letter) || PangoCairo().g_unichar_isalnum(letter);
}

// "お" or "ご" before a kanji is the polite prefix of that word ("お手伝い"), so it starts a phrase.
bool IsPrefix(const std::u32string& letters, std::size_t index) {
  return index + 1 < letters.size() && (letters[index] == U'お' || letters[index] == U'ご') &&
         IsScript(letters[index + 1], G_UNICODE_SCRIPT_HAN);
}

// Whether a line may break between the letter at index and the one before it.
bool PhraseEndsBefore(const std::u32string& letters, std::size_t index) {
  const gunichar before = letters[index - 1];
  const gunichar letter = letters[index];
  if (ClosesAPhrase(before) || OpensAPhrase(letter)) return true;
  // In "ゲームを始める" the only break is before 始: を is hiragana and 始 is not. ム before を is katakana,
  // and め and る are both hiragana, so those pairs hold.
  if (!IsScript(before, G_UNICODE_SCRIPT_HIRAGANA) || ClosesAPhrase(letter)) return false;
  if (IsPrefix(letters, index - 1)) return false;
  return !IsScript(letter, G_UNICODE_SCRIPT_HIRAGANA) || IsPrefix(letters, index);
}

}  // namespace

std::string KeepJapanesePhrasesWhole(const char* text) {
  std::u32string letters;
  for (const char* at = text; *at; at = NextCharacter(at))
    letters.push_back(PangoCairo().g_utf8_get_char(at));
  if (std::ranges::none_of(letters, IsJapanese)) return text;

  std::string joined;
  for (std::size_t index = 0; index < letters.size(); ++index) {
    if (index > 0) {
      const gunichar before = letters[index - 1];
      const gunichar letter = letters[index];
      // Spaces and opening brackets are not joinable, so no joiner goes beside them, and a pair of
      // two Latin letters is left alone.
      const bool japanesePair =
          (IsJapanese(before) || IsJapanese(letter)) && Joinable(before) && Joinable(letter);
      if (japanesePair && !PhraseEndsBefore(letters, index)) joined += WORD_JOINER;
    }
    // Up to six bytes are written with no final zero, so the returned length decides what is
    // appended.
    char bytes[6];
    joined.append(bytes, static_cast<std::size_t>(PangoCairo().g_unichar_to_utf8(letters[index], bytes)));
  }
  return joined;
}

}  // namespace bw
