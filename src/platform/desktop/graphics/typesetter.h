#pragma once

#include <string>
#include <unordered_map>

#include "platform/desktop/graphics/bitmaps.h"
#include "platform/text_style.h"

namespace bw {

// Shapes, wraps and fits text in any script, and remembers the texts it set lately.
class Typesetter {
 public:
  Typesetter();

  TypesetText Set(const std::string& text, const TextStyle& style, Vec2 box);

 private:
  PangoCairoOwned<PangoContext, &PangoCairoLibrary::g_object_unref> _context;
  // When the recent texts fill up they become the older ones, and what was older is forgotten.
  std::unordered_map<std::string, TypesetText> _recent;
  std::unordered_map<std::string, TypesetText> _older;
};

}  // namespace bw
