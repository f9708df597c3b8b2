/*
 * Turns SVG drawings, from a file or from bytes in memory, into pictures that know their size at
 * once but become pixels only when painted. Both kinds end in PaintSvg, which parses the bytes
 * anew on each call; the file kind first asks the paint cache, if it has one, and hands it what
 * had to be painted. A file's size comes from a text scan of its root element, that of bytes from
 * librsvg.
 */
#include "platform/desktop/graphics/svg_picture.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/desktop/graphics/bitmaps.h"
#include "platform/desktop/graphics/paint_cache.h"
#include "platform/desktop/graphics/svg_library.h"

namespace bw {
namespace {

using SvgHandle = PangoCairoOwned<RsvgHandle, &PangoCairoLibrary::g_object_unref>;

constexpr std::size_t ROOT_ELEMENT_LIMIT = 2048;
constexpr double LARGEST_SIDE = 16384;

// With no base address librsvg refuses every reference to the outside.
// Null when the library is missing, which was logged as it was looked for.
SvgHandle Parse(const SvgLibrary* svg, std::string_view bytes, GError** error) {
  if (!svg) return nullptr;
  return SvgHandle(
      svg->handleNewFromData(reinterpret_cast<const guint8*>(bytes.data()), bytes.size(), error));
}

Bitmap PaintSvg(std::string_view bytes, Vec2 size, int width, int height) {
  Bitmap bitmap = BlankBitmap(width, height);
  const CairoContext context = ContextOver(bitmap);
  // The viewport stays in the picture's own units and the context does the scaling: a 100 by 50
  // drawing painted at 200 by 100 pixels is scaled by 2 each way.
  PangoCairo().cairo_scale(context.get(), width / size.x, height / size.y);
  const RsvgRectangle viewport{0, 0, size.x, size.y};
  GError* error = nullptr;
  const SvgLibrary* const svg = SvgLibrary::Load();
  const SvgHandle handle = Parse(svg, bytes, &error);
  if (handle && svg->handleRenderDocument(handle.get(), context.get(), &viewport, &error)) return bitmap;
  // Owns the error while the exception copies its message. With no library the handle is null and
  // no error is set, so the fixed text is used.
  const PangoCairoOwned<GError, &PangoCairoLibrary::g_error_free> failure(error);
  throw std::runtime_error(failure ? failure->message : "not a drawing");
}

class SvgFile final : public Picture {
 public:
  SvgFile(std::string path, std::shared_ptr<PaintCache> cache)
      : _path(std::move(path)), _cache(std::move(cache)) {}

  // The file is read again each time, so that the cache is asked about the drawing as it is now.
  Bitmap Paint(int width, int height) const override {
    std::ostringstream bytes;
    bytes << std::ifstream(_path, std::ios::binary).rdbuf();
    if (!_cache) return PaintSvg(bytes.view(), size, width, height);
    // The cache is asked by contents and pixel size, not by path.
    if (std::optional<Bitmap> kept = _cache->Find(bytes.view(), width, height)) return std::move(*kept);
    Bitmap bitmap = PaintSvg(bytes.view(), size, width, height);
    _cache->Keep(bytes.view(), width, height, bitmap);
    return bitmap;
  }

 private:
  std::string _path;
  std::shared_ptr<PaintCache> _cache;
};

class SvgBytes final : public Picture {
 public:
  // Copies the bytes, since painting may come long after the caller's buffer is gone.
  explicit SvgBytes(std::string_view bytes) : _bytes(bytes) {}

  Bitmap Paint(int width, int height) const override { return PaintSvg(_bytes, size, width, height); }

 private:
  std::string _bytes;
};

std::string ReadRootElement(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("Cannot read the picture " + path);
  std::string head(ROOT_ELEMENT_LIMIT, '\0');
  file.read(head.data(), static_cast<std::streamsize>(head.size()));
  const std::size_t start = head.find("<svg");
  if (start == std::string::npos) throw std::runtime_error(path + " is not an SVG picture");
  // With no '>' within the limit the count is huge, and substr cuts it to the end of the head.
  std::string root = head.substr(start, head.find('>', start) - start);
  // ReadNumbers knows only spaces as separators, so line breaks, tabs and commas become spaces
  // here.
  std::ranges::replace_if(root, [](unsigned char c) { return std::isspace(c) || c == ','; }, ' ');
  return root;
}

// The numbers in an attribute's value; none when it is absent.
std::vector<float> ReadNumbers(std::string_view element, const std::string& attribute) {
  std::vector<float> numbers;
  // The leading space keeps "width" from matching inside "stroke-width".
  const std::string opening = " " + attribute + "=";
  const std::size_t found = element.find(opening);
  if (found == std::string_view::npos || found + opening.size() >= element.size()) return numbers;
  const char* end = element.data() + element.size();
  // One more character is skipped for the opening quote.
  const char* at = element.data() + found + opening.size() + 1;
  while (true) {
    while (at != end && *at == ' ') ++at;
    float number = 0;
    // The closing quote, a unit or the end of the text fails to parse and ends the list: "1,2 3"
    // gives three numbers, "12px" only 12.
    const auto [next, error] = std::from_chars(at, end, number);
    if (error != std::errc()) return numbers;
    numbers.push_back(number);
    at = next;
  }
}

}  // namespace

PicturePtr LoadSvgFile(const std::string& path, std::shared_ptr<PaintCache> cache) {
  const std::string root = ReadRootElement(path);
  const std::vector<float> width = ReadNumbers(root, "width");
  const std::vector<float> height = ReadNumbers(root, "height");
  if (width.size() != 1 || height.size() != 1 || width[0] <= 0 || height[0] <= 0) {
    throw std::runtime_error(path + " has no width and height");
  }
  auto picture = std::make_shared<SvgFile>(path, std::move(cache));
  picture->name = std::filesystem::path(path).stem().string();
  picture->size = {width[0], height[0]};
  if (const auto slice = ReadNumbers(root, "data-slice"); slice.size() == 4) {
    picture->slice = {slice[0], slice[1], slice[2], slice[3]};
  }
  if (const auto pivot = ReadNumbers(root, "data-pivot"); pivot.size() == 2) {
    // From units off the top left corner to fractions off the centre, with y turned upwards: in a
    // 100 by 50 drawing, (25, 50) becomes (-0.25, -0.5).
    picture->pivot = {pivot[0] / width[0] - 0.5f, 0.5f - pivot[1] / height[0]};
  }
  return picture;
}

PicturePtr DecodeSvg(std::string_view bytes) {
  if (bytes.empty()) return nullptr;
  const SvgLibrary* const svg = SvgLibrary::Load();
  const SvgHandle handle = Parse(svg, bytes, nullptr);
  double width = 0;
  double height = 0;
  if (!handle || !svg->handleGetIntrinsicSizeInPixels(handle.get(), &width, &height)) return nullptr;
  // Written as a negated whole so that a NaN size is refused too.
  if (!(width >= 1 && height >= 1 && width <= LARGEST_SIDE && height <= LARGEST_SIDE)) return nullptr;
  auto picture = std::make_shared<SvgBytes>(bytes);
  picture->name = "downloaded drawing";
  picture->size = {static_cast<float>(width), static_cast<float>(height)};
  return picture;
}

}  // namespace bw
