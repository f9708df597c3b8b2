#pragma once

#include <librsvg/rsvg.h>

#include <string>

namespace bw {

// The calls of librsvg that the game makes, loaded when the cache of paintings is first asked. Linked, it and
// the six libraries it alone needs would load before the game's first line runs, and their symbols would
// slow every lookup of the graphics driver, which loads while the game does.
struct SvgLibrary {
  decltype(&rsvg_handle_new_from_data) handleNewFromData = nullptr;
  decltype(&rsvg_handle_get_intrinsic_size_in_pixels) handleGetIntrinsicSizeInPixels = nullptr;
  decltype(&rsvg_handle_render_document) handleRenderDocument = nullptr;
  // Such as "2.54.5", or empty when the library could not be loaded.
  std::string version;

  // Loaded once; null, with the reason logged, when the library or one of its calls is missing.
  static const SvgLibrary* Load();
};

}  // namespace bw
