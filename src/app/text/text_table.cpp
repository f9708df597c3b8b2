/*
 * Splits the tab-separated text table into rows keyed by element and looks texts up in them. The
 * constructor fills the rows once; lookups go through Cell, which gives an empty view where a row
 * has no such column, and then fall back to English.
 */
#include "app/text/text_table.h"

#include <span>

#include "base/log.h"
#include "base/text.h"

namespace bw {

namespace {

std::string_view Cell(const std::vector<std::string>& row, LangType language) {
  const auto column = static_cast<size_t>(language);
  // Column 0 holds the key, so it never counts as a text.
  return column > 0 && column < row.size() ? row[column] : std::string_view();
}

}  // namespace

TextTable::TextTable(std::string_view source) {
  const std::vector<std::string> lines = Split(source, '\n');
  for (const std::string& line : std::span(lines).subspan(1)) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    std::vector<std::string> row = Split(line, '\t');
    if (const auto element = FindLangElement(row[0])) {
      _rows.emplace(*element, std::move(row));
    } else {
      Log::Error(Format("The text table has the unknown key \"{0}\"", row[0]));
    }
  }
}

std::string TextTable::GetText(LangElement element, LangType language) const {
  const auto row = _rows.find(element);
  if (row == _rows.end()) return "empty";
  const std::string_view text = Cell(row->second, language);
  // If the English cell is blank too, the result is an empty string, not "empty".
  return ExpandLineBreaks(text.empty() ? Cell(row->second, LangType::EN) : text);
}

std::string ExpandLineBreaks(std::string_view text) {
  return ReplaceAll(ReplaceAll(text, "<br>", "\n"), "\\n", "\n");
}

}  // namespace bw
