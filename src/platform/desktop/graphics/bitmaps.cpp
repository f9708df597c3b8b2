/*
 * Wraps ARGB pixel arrays in cairo surfaces and contexts that draw straight into them, and
 * converts the result. A painting starts blank, is drawn on, and may then be made grey and have
 * its alpha undone. The PNG writers go through cairo again, so they take premultiplied pixels.
 */
#include "platform/desktop/graphics/bitmaps.h"

#include <algorithm>
#include <stdexcept>

namespace bw {

Bitmap BlankBitmap(int width, int height) {
  return {width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
}

CairoSurface SurfaceOver(const Bitmap& bitmap) {
  auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bitmap.pixels.data()));
  return CairoSurface(PangoCairo().cairo_image_surface_create_for_data(
      bytes, CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height, bitmap.width * 4));
}

CairoContext ContextOver(Bitmap& bitmap) {
  // The temporary surface may go at once, since the context holds its own reference to it.
  return CairoContext(PangoCairo().cairo_create(SurfaceOver(bitmap).get()));
}

void MakeGrey(Bitmap& bitmap) {
  for (std::uint32_t& pixel : bitmap.pixels) {
    // The weights add up to 256, so white stays 255 after the shift.
    const std::uint32_t grey =
        ((pixel >> 16 & 255) * 77 + (pixel >> 8 & 255) * 150 + (pixel & 255) * 29) >> 8;
    pixel = (pixel & 0xff000000) | grey * 0x010101;
  }
}

void Unpremultiply(Bitmap& bitmap) {
  for (std::uint32_t& pixel : bitmap.pixels) {
    const std::uint32_t alpha = pixel >> 24;
    // A clear pixel would divide by zero, and an opaque one would not change.
    if (alpha == 0 || alpha == 255) continue;
    const auto channel = [&](int shift) {
      // With alpha 128, a channel of 64 becomes 64 * 255 / 128 = 127. The cap keeps a channel
      // larger than its alpha from spilling into the next one.
      return std::min((pixel >> shift & 255) * 255 / alpha, 255u) << shift;
    };
    pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
  }
}

std::string ToPng(const Bitmap& bitmap) {
  const auto append = [](void* bytes, const unsigned char* data, unsigned length) {
    static_cast<std::string*>(bytes)->append(data, data + length);
    return CAIRO_STATUS_SUCCESS;
  };
  std::string bytes;
  PangoCairo().cairo_surface_write_to_png_stream(SurfaceOver(bitmap).get(), append, &bytes);
  return bytes;
}

void WritePng(const Bitmap& bitmap, const std::string& path) {
  const cairo_status_t status =
      PangoCairo().cairo_surface_write_to_png(SurfaceOver(bitmap).get(), path.c_str());
  if (status != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("Cannot write " + path + ": " + PangoCairo().cairo_status_to_string(status));
  }
}

}  // namespace bw
