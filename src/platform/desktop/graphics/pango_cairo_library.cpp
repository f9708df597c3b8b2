/*
 * Fills a table of function pointers by looking each name up in the shared library, and gives
 * callers one table.
 */
#include "platform/desktop/graphics/pango_cairo_library.h"

#include <stdexcept>

#include "platform/desktop/late_library.h"

namespace bw {
namespace {

constexpr const char* LIBRARY = "libpangocairo-1.0.so.0";

PangoCairoLibrary Open() {
  const LateLibrary library(LIBRARY);
  PangoCairoLibrary calls;
  bool complete = library.Opened();
#define BW_PANGO_CAIRO_FIND(name) complete = complete && library.Find(#name, calls.name);
  BW_PANGO_CAIRO_CALLS(BW_PANGO_CAIRO_FIND)
#undef BW_PANGO_CAIRO_FIND
  if (!complete)
    throw std::runtime_error(std::string("Cannot set text or paint pictures without ") + LIBRARY);
  return calls;
}

}  // namespace

const PangoCairoLibrary& PangoCairo() {
  // A load that throws leaves this unset, so the next call tries again.
  static const PangoCairoLibrary loaded = Open();
  return loaded;
}

}  // namespace bw
