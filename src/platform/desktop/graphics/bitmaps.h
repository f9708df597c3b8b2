#pragma once

#include <string>

#include "platform/desktop/graphics/pango_cairo_library.h"
#include "platform/desktop/owned.h"
#include "platform/picture.h"

namespace bw {

using CairoContext = PangoCairoOwned<cairo_t, &PangoCairoLibrary::cairo_destroy>;
using CairoSurface = PangoCairoOwned<cairo_surface_t, &PangoCairoLibrary::cairo_surface_destroy>;

Bitmap BlankBitmap(int width, int height);
// The surface and the context work on the bitmap's own pixels, so it must outlive them.
CairoSurface SurfaceOver(const Bitmap& bitmap);
CairoContext ContextOver(Bitmap& bitmap);

void MakeGrey(Bitmap& bitmap);
void Unpremultiply(Bitmap& bitmap);
// Throws on failure.
void WritePng(const Bitmap& bitmap, const std::string& path);
std::string ToPng(const Bitmap& bitmap);

}  // namespace bw
