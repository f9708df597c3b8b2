/*
 * Looks up librsvg's functions by name at run time and hands out one shared table of them, or null
 * unless every lookup succeeded.
 */
#include "platform/desktop/graphics/svg_library.h"

#include "base/text.h"
#include "platform/desktop/late_library.h"

namespace bw {
namespace {

const SvgLibrary* Open() {
  const LateLibrary library("librsvg-2.so.2");
  static SvgLibrary svg;
  const guint* major = nullptr;
  const guint* minor = nullptr;
  const guint* micro = nullptr;
  // The chain stops at the first name not found, and the version pointers are followed only past
  // the check below.
  const bool complete =
      library.Opened() && library.Find("rsvg_handle_new_from_data", svg.handleNewFromData) &&
      library.Find("rsvg_handle_get_intrinsic_size_in_pixels", svg.handleGetIntrinsicSizeInPixels) &&
      library.Find("rsvg_handle_render_document", svg.handleRenderDocument) &&
      library.Find("rsvg_major_version", major) && library.Find("rsvg_minor_version", minor) &&
      library.Find("rsvg_micro_version", micro);
  if (!complete) return nullptr;
  svg.version = Format("{0}.{1}.{2}", *major, *minor, *micro);
  return &svg;
}

}  // namespace

const SvgLibrary* SvgLibrary::Load() {
  // A failure is kept too, so later calls do not search again.
  static const SvgLibrary* const loaded = Open();
  return loaded;
}

}  // namespace bw
