/*
 * Turns text into stencils and answers what stands at a cell. The parser collects whole bands
 * first and checks each picture at the end, so no caller gets a malformed one.
 */
#include "levels/design/stencil.h"

#include <algorithm>
#include <stdexcept>

#include "base/text.h"

namespace bw {
namespace {

bool IsWellDrawn(const Stencil& stencil) {
  const auto isGood = [&](const std::string& row) {
    // Each row must read the same backwards, so pictures are symmetric left to right; top and
    // bottom may differ.
    return std::ssize(row) == stencil.Width() && std::equal(row.begin(), row.end(), row.rbegin());
  };
  // Emptiness is tested first, because Width reads the first row. This also catches a name with no
  // picture below it.
  return !stencil.rows.empty() && std::max(stencil.Width(), stencil.Height()) <= FIELD_SIZE &&
         std::ranges::all_of(stencil.rows, isGood);
}

}  // namespace

char Stencil::At(ItemCoords cell) const {
  return cell.IsValid() && cell.I < Width() && cell.J < Height() ? rows[cell.J][cell.I] : BLANK;
}

std::vector<Stencil> ParseStencils(std::string_view text) {
  std::vector<Stencil> stencils;
  size_t bandStart = 0;
  for (const std::string& line : Split(text, '\n')) {
    const std::vector<std::string> words = SplitNonEmpty(line, ' ');
    if (words.empty() || line.starts_with(';')) {
      // Ends the band, so the next line with words is taken for names, even after a remark in
      // mid-picture.
      bandStart = stencils.size();
    } else if (bandStart == stencils.size()) {
      for (const std::string& name : words) stencils.push_back({name, {}});
    } else if (bandStart + words.size() == stencils.size()) {
      for (size_t n = 0; n < words.size(); ++n) stencils[bandStart + n].rows.push_back(words[n]);
    } else {
      throw std::runtime_error("The pictures beside " + stencils[bandStart].name + " differ in height");
    }
  }
  for (const Stencil& stencil : stencils) {
    if (!IsWellDrawn(stencil)) throw std::runtime_error(stencil.name + " is ragged, lopsided or too large");
  }
  return stencils;
}

}  // namespace bw
