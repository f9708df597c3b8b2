#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/text/lang_element.h"
#include "app/text/lang_type.h"

namespace bw {

// The game's texts in every language, read from tab-separated lines: a header, then a key and one column for
// each value of LangType.
class TextTable {
 public:
  TextTable() = default;
  // An unknown key is logged and skipped, so that one bad line costs one text and not the whole table. Of two
  // lines with one key, the first counts.
  explicit TextTable(std::string_view source);

  // An empty cell gives the English text, and a missing key "empty".
  std::string GetText(LangElement element, LangType language) const;

 private:
  std::unordered_map<LangElement, std::vector<std::string>> _rows;
};

// Turns "<br>" and a written "\n" into line feeds.
std::string ExpandLineBreaks(std::string_view text);

}  // namespace bw
