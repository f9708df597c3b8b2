/*
 * Turns the bytes of a PNG or JPEG into a picture that scales itself with Cairo when painted. The
 * headers are read here first, so that bytes of another kind, or with a side over 4096, are turned
 * away before SDL_image is loaded. What it decodes becomes a premultiplied bitmap that the picture
 * owns.
 */
#include "platform/desktop/graphics/photo_picture.h"

#include <SDL_image.h>

#include "platform/desktop/graphics/bitmaps.h"
#include "platform/desktop/late_library.h"

namespace bw {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

constexpr std::uint32_t LARGEST_SIDE = 4096;
// SDL_image is loaded at the first photo, not linked: only downloads are photos, and with the libraries it
// brings it would add to what every start loads before its first line runs.
struct ImageLibrary {
  decltype(&IMG_LoadPNG_RW) loadPng = nullptr;
  decltype(&IMG_LoadJPG_RW) loadJpeg = nullptr;
};

const ImageLibrary* OpenImageLibrary() {
  const LateLibrary library("libSDL2_image-2.0.so.0");
  static ImageLibrary image;
  const bool complete = library.Opened() && library.Find("IMG_LoadPNG_RW", image.loadPng) &&
                        library.Find("IMG_LoadJPG_RW", image.loadJpeg);
  return complete ? &image : nullptr;
}

// Loaded once; null, with the reason logged, when it cannot be.
const ImageLibrary* LoadImageLibrary() {
  static const ImageLibrary* const loaded = OpenImageLibrary();
  return loaded;
}

class Photo final : public Picture {
 public:
  explicit Photo(Bitmap bitmap) : _bitmap(std::move(bitmap)) {
    name = "photo";
    size = {static_cast<float>(_bitmap.width), static_cast<float>(_bitmap.height)};
  }

  Bitmap Paint(int width, int height) const override {
    Bitmap scaled = BlankBitmap(width, height);
    const CairoContext context = ContextOver(scaled);
    // Set before the source, which Cairo fixes to the scale then in force: a photo 200 wide
    // painted at 100 is scaled by 0.5.
    PangoCairo().cairo_scale(context.get(), width / size.x, height / size.y);
    PangoCairo().cairo_set_source_surface(context.get(), SurfaceOver(_bitmap).get(), 0, 0);
    // Smoothing at the border then takes edge pixels again, not clear ones that would fade it.
    PangoCairo().cairo_pattern_set_extend(PangoCairo().cairo_get_source(context.get()), CAIRO_EXTEND_PAD);
    PangoCairo().cairo_paint(context.get());
    return scaled;
  }

 private:
  Bitmap _bitmap;
};

// Zero past the end of the bytes.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
  if (at + length > bytes.size()) return 0;
  std::uint32_t value = 0;
  // The bytes 01 00 give 256. Without the cast, a signed byte from 0x80 up would set the higher
  // bits too.
  for (const char byte : bytes.substr(at, length)) value = value << 8 | static_cast<unsigned char>(byte);
  return value;
}

bool IsSaneSize(std::uint32_t width, std::uint32_t height) {
  return width > 0 && height > 0 && width <= LARGEST_SIDE && height <= LARGEST_SIDE;
}

bool IsSanePng(std::string_view bytes) {
  // The size comes before the name because `substr` throws when it starts past the end: bytes too
  // short give a size of zero and stop here.
  return bytes.starts_with("\x89PNG") && IsSaneSize(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)) &&
         bytes.substr(12, 4) == "IHDR";
}

bool IsSaneJpeg(std::string_view bytes) {
  if (!bytes.starts_with("\xff\xd8")) return false;
  // A segment's length counts its own two bytes but not the marker's two, so a length of 16 at 2
  // leads to 20. Bytes that run out read as zero, which ends the loop.
  for (std::size_t at = 2; BigEndian(bytes, at, 1) == 0xff; at += 2 + BigEndian(bytes, at + 2, 2)) {
    const std::uint32_t marker = BigEndian(bytes, at + 1, 1);
    // The frame header gives the height before the width.
    if (marker >= 0xc0 && marker <= 0xc2)
      return IsSaneSize(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
    // Only tables, comments and application data may come before the frame header.
    const bool skippable =
        marker == 0xc4 || marker == 0xdb || marker == 0xdd || (marker >= 0xe0 && marker <= 0xfe);
    if (!skippable) return false;
  }
  return false;
}

}  // namespace

PicturePtr DecodePhoto(std::string_view bytes) {
  const bool png = IsSanePng(bytes);
  if (!png && !IsSaneJpeg(bytes)) return nullptr;
  const ImageLibrary* image = LoadImageLibrary();
  if (!image) return nullptr;
  const Owned<SDL_RWops, SDL_RWclose> source(
      SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
  const Surface decoded(png ? image->loadPng(source.get()) : image->loadJpeg(source.get()));
  if (!decoded) return nullptr;
  const Surface argb(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!argb) return nullptr;
  Bitmap bitmap = BlankBitmap(argb->w, argb->h);
  // Cairo expects colours multiplied by alpha, which the decoded surface does not hold. Its rows
  // may be padded, so it passes its own pitch.
  SDL_PremultiplyAlpha(argb->w, argb->h, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch,
                       SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), bitmap.width * 4);
  return std::make_shared<Photo>(std::move(bitmap));
}

}  // namespace bw
